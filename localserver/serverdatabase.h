#pragma once

#include "sqlstatement.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <mutex>

struct sqlite3;

// The server's SQLite store. One connection, used under one lock: every request holds the lock
// for its whole unit of work, so readers never see half a change.
class ServerDatabase
{
public:
    ServerDatabase() = default;
    ~ServerDatabase();
    ServerDatabase(const ServerDatabase &) = delete;
    ServerDatabase &operator=(const ServerDatabase &) = delete;

    bool open(const QString &path, QString *error);
    std::recursive_mutex &mutex() { return m_mutex; }

    std::unique_ptr<SqlStatement> prepare(const char *sql);
    bool exec(const char *sql);
    qint64 lastInsertId() const;
    int changes() const;
    // The message of the last statement that failed on this connection.
    QString lastError() const { return m_lastError; }
    // False once SQLite undid the open transaction itself (a full disk, an I/O error): what is
    // written after that would stand alone, outside the transaction.
    bool inTransaction() const;

    // Groups the writes of one request; rolled back unless commit() succeeded (a failed commit
    // is rolled back at once). When it could not begin (the write lock held elsewhere past the
    // busy time-out) it commits and undoes nothing: commit() fails, and the writes must not be
    // made. Once a read in it failed or SQLite undid it, no later write runs and commit() fails.
    class Transaction
    {
    public:
        explicit Transaction(ServerDatabase &db);
        ~Transaction();
        bool begun() const { return m_begun; }
        bool commit();

    private:
        ServerDatabase &m_db;
        bool m_begun = false;
        bool m_done = false;
    };

private:
    // False, with the store's error set, when the store cannot keep a write-ahead log.
    bool useWriteAheadLog();
    bool createSchema();
    bool addMissingColumns();
    bool keepIdsUnique();
    bool rebuildWithUniqueIds(const QString &table);
    // Finishes or drops "<table>_before_unique_ids", which an earlier version's upgrade cut short
    // left, where the store shows what it holds; otherwise false with the store's error naming
    // the rows, and nothing changed.
    bool settleLeftover(const QString &table);
    bool tableExists(const QString &table);
    QStringList columnNames(const QString &table);
    // The first column of every row of a query; false when it failed.
    bool ids(const QString &sql, QList<qint64> *found);
    // Notes the failing statement's message as the store's error; false.
    bool fail();
    // fail() for the first statements on the store, naming the cause where a store kept with the
    // write-ahead log cannot have the log's files here.
    bool failOpening();
    bool keepsWriteAheadLog() const;
    // Whether SQLite's file system gave the store's file the methods that share the log's index
    // in memory.
    bool offersSharedMemory() const;
    bool seedSequence(const QString &table);
    // Undoes the open transaction, if SQLite has not done so itself.
    void rollback();

    sqlite3 *m_db = nullptr;
    QString m_path;
    QString m_failure;
    // The message of the last statement that failed.
    QString m_lastError;
    // What a start did, told once its transaction is committed: a refused start did nothing.
    QStringList m_done;
    TransactionState m_transaction;
    std::recursive_mutex m_mutex;
};
