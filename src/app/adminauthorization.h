#pragma once

// Administrator rights through the platform's privilege service. The program never raises its
// own rights: authorize() only establishes that the service can be used (or that the process
// already runs as root), and every execute() hands one tool to the service, which asks the user
// and runs it as a separate process; execute() reports when it has ended, with its exit status.
// The runner is borrowed and must outlive the object.

#include "adminauthorizationbase.h"
#include "privilegerunner.h"

#include <QObject>

#include <functional>

class AdminAuthorization : public QObject, public AdminAuthorizationBase
{
    Q_OBJECT
    Q_PROPERTY(bool authorized READ isAuthorized NOTIFY authorized)

public:
    explicit AdminAuthorization(PrivilegeRunner *runner, QObject *parent = nullptr);

    // done gets true when the tool ran and ended with status 0 (at once when nothing may run);
    // lastResult() then tells refusal from failure. done is not called once this object is gone.
    void execute(const QString &program, const QStringList &arguments, std::function<void(bool)> done);
    PrivilegeRunner::Result lastResult() const { return m_lastResult; }

    static bool hasAdminRights();
    // Test seam: replaces the effective-user check of authorize().
    void setRootCheck(std::function<bool()> check) { m_rootCheck = std::move(check); }

public slots:
    bool authorize() override;

signals:
    void authorized();

private:
    PrivilegeRunner *m_runner;
    PrivilegeRunner::Result m_lastResult;
    std::function<bool()> m_rootCheck;
};
