#pragma once

// Entry and exit trace of a scope: "> name" on construction and "< name" on destruction, both
// indented by two blanks per enclosing live FuncLogger. The depth is one process-wide counter
// (atomic, so threads cannot corrupt it; scopes of different threads still share it).

#include <QString>

#include <atomic>

class FuncLogger
{
public:
    explicit FuncLogger(const QString &name);
    ~FuncLogger();
    FuncLogger(const FuncLogger &) = delete;
    FuncLogger &operator=(const FuncLogger &) = delete;

    static inline std::atomic<int> m_indent { 0 };

private:
    QString m_name;
};
