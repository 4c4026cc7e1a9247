#pragma once

// Time spent in a scope, reported as the Qt debug message: "name" <milliseconds>.

#include <QElapsedTimer>
#include <QString>

class FuncProfiler
{
public:
    explicit FuncProfiler(const QString &name);
    ~FuncProfiler();
    FuncProfiler(const FuncProfiler &) = delete;
    FuncProfiler &operator=(const FuncProfiler &) = delete;

private:
    QString m_name;
    QElapsedTimer m_timer;
};
