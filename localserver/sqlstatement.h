#pragma once

#include <QByteArray>
#include <QString>

struct sqlite3;
struct sqlite3_stmt;

// The open transaction of a connection as its statements see it.
struct TransactionState
{
    bool open = false;
    // A read failed, or SQLite undid the transaction itself: what is written after that would
    // rest on a part read or stand alone, so no later write runs and the commit is refused.
    bool failed = false;
};

// One prepared SQLite statement. Values are always bound, never pasted into the SQL text.
class SqlStatement
{
public:
    // `lastError`, when given, takes the message of every failure of this statement; `transaction`,
    // when given, is marked failed by a failed read and keeps writes out once it failed.
    SqlStatement(sqlite3 *db, const char *sql, QString *lastError = nullptr,
                 TransactionState *transaction = nullptr);
    ~SqlStatement();
    SqlStatement(const SqlStatement &) = delete;
    SqlStatement &operator=(const SqlStatement &) = delete;

    bool isValid() const { return m_stmt != nullptr; }

    SqlStatement &bind(int index, qint64 value);
    SqlStatement &bind(int index, int value) { return bind(index, qint64(value)); }
    SqlStatement &bind(int index, double value);
    SqlStatement &bind(int index, const QString &value);
    SqlStatement &bind(int index, const QByteArray &blob);
    SqlStatement &bindNull(int index);

    // True while a row is available; false at the end or on an error (see ok()).
    bool next();
    // Runs a statement that returns no rows; false on an error.
    bool exec();
    bool ok() const { return m_ok; }
    // How many reads (statements that change nothing) ended in an error instead of at their end
    // on the calling thread so far: a caller that compares two counts learns whether what it read
    // in between is whole.
    static int failedReads();
    // How many writes took effect on the calling thread so far: each committed transaction, and
    // each statement that changed the store outside one.
    static int storedWrites();
    static void noteStoredWrite();

    qint64 integer(int column) const;
    double real(int column) const;
    QString text(int column) const;
    QByteArray blob(int column) const;
    bool isNull(int column) const;

private:
    sqlite3 *m_db;
    sqlite3_stmt *m_stmt = nullptr;
    QString *m_lastError;
    TransactionState *m_transaction;
    bool m_ok = true;
};
