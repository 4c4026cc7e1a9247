#pragma once

#include <QByteArray>
#include <QString>

struct sqlite3;
struct sqlite3_stmt;

// One prepared SQLite statement. Values are always bound, never pasted into the SQL text.
class SqlStatement
{
public:
    // `lastError`, when given, takes the message of every failure of this statement.
    SqlStatement(sqlite3 *db, const char *sql, QString *lastError = nullptr);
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

    qint64 integer(int column) const;
    double real(int column) const;
    QString text(int column) const;
    QByteArray blob(int column) const;
    bool isNull(int column) const;

private:
    sqlite3 *m_db;
    sqlite3_stmt *m_stmt = nullptr;
    QString *m_lastError;
    bool m_ok = true;
};
