#pragma once

// PrivilegeRunner over polkit's pkexec: "pkexec <tool> <arguments...>", given a time-out long
// enough for the user to answer the password prompt; a tool still running then is killed. pkexec answers 126
// when the user dismissed the prompt and 127 when the rights were not granted.

#include "privilegerunner.h"

class PkexecRunner : public PrivilegeRunner
{
public:
    static constexpr int DefaultTimeoutMs = 10 * 60 * 1000;

    explicit PkexecRunner(const QString &pkexecPath = QStringLiteral("/usr/bin/pkexec"),
                          int timeoutMs = DefaultTimeoutMs);

    bool isAvailable() const override;
    void run(const QString &program, const QStringList &arguments, Done done) override;

private:
    QString m_pkexec;
    int m_timeoutMs;
};
