/*
 * Wraps one SQLite statement from preparation to finalizing: values are bound, next() steps, and
 * the column getters read the current row. Failures are not thrown; they go to the log, the
 * caller's error text and a flag that stays false once cleared. Statements of one connection can
 * share a TransactionState, through which a failed read stops the writes after it.
 */
#include "sqlstatement.h"

#include <QDebug>

#include <sqlite3.h>

namespace {

// Both counts belong to one thread and only grow, so a single value says little; callers compare a
// reading from before their work with one from after it.
thread_local int t_failedReads = 0;
thread_local int t_storedWrites = 0;

} // namespace

SqlStatement::SqlStatement(sqlite3 *db, const char *sql, QString *lastError, TransactionState *transaction)
    : m_db(db)
    , m_lastError(lastError)
    , m_transaction(transaction)
{
    if (sqlite3_prepare_v2(db, sql, -1, &m_stmt, nullptr) != SQLITE_OK) {
        qWarning() << "SQL prepare failed:" << sqlite3_errmsg(db);
        if (m_lastError)
            *m_lastError = QString::fromUtf8(sqlite3_errmsg(db));
        m_stmt = nullptr;
        m_ok = false;
        // Whatever it was to read is as unknown as after a read that failed part-way; and a
        // caller that goes on as after "no rows" must not write on that.
        ++t_failedReads;
        if (m_transaction && m_transaction->open)
            m_transaction->failed = true;
    }
}

SqlStatement::~SqlStatement()
{
    sqlite3_finalize(m_stmt);
}

SqlStatement &SqlStatement::bind(int index, qint64 value)
{
    if (m_stmt)
        sqlite3_bind_int64(m_stmt, index, value);
    return *this;
}

SqlStatement &SqlStatement::bind(int index, double value)
{
    if (m_stmt)
        sqlite3_bind_double(m_stmt, index, value);
    return *this;
}

SqlStatement &SqlStatement::bind(int index, const QString &value)
{
    if (m_stmt) {
        // The UTF-8 copy dies at the end of this block, so SQLITE_TRANSIENT is needed to make
        // SQLite take its own copy.
        const QByteArray utf8 = value.toUtf8();
        sqlite3_bind_text(m_stmt, index, utf8.constData(), utf8.size(), SQLITE_TRANSIENT);
    }
    return *this;
}

SqlStatement &SqlStatement::bind(int index, const QByteArray &blob)
{
    if (m_stmt)
        sqlite3_bind_blob(m_stmt, index, blob.constData(), blob.size(), SQLITE_TRANSIENT);
    return *this;
}

SqlStatement &SqlStatement::bindNull(int index)
{
    if (m_stmt)
        sqlite3_bind_null(m_stmt, index);
    return *this;
}

bool SqlStatement::next()
{
    if (!m_stmt)
        return false;
    const bool reads = sqlite3_stmt_readonly(m_stmt);
    const bool inTransaction = m_transaction && m_transaction->open;
    if (!reads && inTransaction && (m_transaction->failed || sqlite3_get_autocommit(m_db))) {
        // SQLite undid the transaction (an I/O error, a full disk), or a read in it failed: this
        // write would stand alone, or rest on what could not be read.
        const QString message = QStringLiteral("the transaction failed before this write");
        qWarning() << "SQL step refused:" << message;
        if (m_lastError)
            *m_lastError = message;
        m_transaction->failed = true;
        m_ok = false;
        return false;
    }
    const int rc = sqlite3_step(m_stmt);
    if (rc == SQLITE_ROW)
        return true;
    if (rc != SQLITE_DONE) {
        qWarning() << "SQL step failed:" << sqlite3_errmsg(m_db);
        if (m_lastError)
            *m_lastError = QString::fromUtf8(sqlite3_errmsg(m_db));
        m_ok = false;
        if (reads)
            ++t_failedReads;
        // A failed write, such as a broken constraint, normally undoes only itself and leaves the
        // transaction usable. It is marked failed only when autocommit is back on, which shows
        // that SQLite rolled everything back.
        if (inTransaction && (reads || sqlite3_get_autocommit(m_db)))
            m_transaction->failed = true;
    } else if (!reads && sqlite3_get_autocommit(m_db) && sqlite3_changes(m_db) > 0) {
        // Inside a transaction autocommit is off, so its writes are not counted here;
        // noteStoredWrite() adds to the count from outside. An UPDATE that matches no row has zero
        // changes and does not count either.
        ++t_storedWrites;
    }
    return false;
}

int SqlStatement::failedReads()
{
    return t_failedReads;
}

int SqlStatement::storedWrites()
{
    return t_storedWrites;
}

void SqlStatement::noteStoredWrite()
{
    ++t_storedWrites;
}

bool SqlStatement::exec()
{
    // The return value of next() is false both at the normal end and on an error, so m_ok decides.
    next();
    return m_ok;
}

qint64 SqlStatement::integer(int column) const
{
    return sqlite3_column_int64(m_stmt, column);
}

double SqlStatement::real(int column) const
{
    return sqlite3_column_double(m_stmt, column);
}

QString SqlStatement::text(int column) const
{
    // The text must be fetched before its byte count: the first call may convert the value to
    // UTF-8, and the count has to be that of the converted form.
    const auto *data = reinterpret_cast<const char *>(sqlite3_column_text(m_stmt, column));
    return data ? QString::fromUtf8(data, sqlite3_column_bytes(m_stmt, column)) : QString();
}

QByteArray SqlStatement::blob(int column) const
{
    // SQLite gives a null pointer for a zero-length blob as well as for NULL; isNull() tells them
    // apart.
    const auto *data = static_cast<const char *>(sqlite3_column_blob(m_stmt, column));
    return data ? QByteArray(data, sqlite3_column_bytes(m_stmt, column)) : QByteArray();
}

bool SqlStatement::isNull(int column) const
{
    return sqlite3_column_type(m_stmt, column) == SQLITE_NULL;
}
