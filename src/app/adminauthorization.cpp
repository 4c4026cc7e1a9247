/*
 * Holds back every tool until authorize() has succeeded, then passes it to the runner. A refused
 * call reports false at once. An accepted one answers through a callback that stores the result
 * before reporting, so done can read lastResult().
 */
#include "adminauthorization.h"

#include <QPointer>

#include <unistd.h>

AdminAuthorization::AdminAuthorization(PrivilegeRunner *runner, QObject *parent)
    : QObject(parent)
    , m_runner(runner)
    , m_rootCheck(&AdminAuthorization::hasAdminRights)
{
}

bool AdminAuthorization::hasAdminRights()
{
    return geteuid() == 0;
}

bool AdminAuthorization::authorize()
{
    if (m_rootCheck && m_rootCheck())
        setAuthorized();
    if (isAuthorized())
        return true;
    if (!m_runner || !m_runner->isAvailable())
        return false;
    setAuthorized();
    emit authorized();
    return true;
}

void AdminAuthorization::execute(const QString &program, const QStringList &arguments,
                                 std::function<void(bool)> done)
{
    // Cleared first, so a refused call leaves no result of an earlier tool.
    m_lastResult = PrivilegeRunner::Result();
    if (!isAuthorized() || !m_runner) {
        done(false);
        return;
    }
    QPointer<AdminAuthorization> self(this);
    m_runner->run(program, arguments, [self, done](const PrivilegeRunner::Result &result) {
        if (!self)
            return;
        self->m_lastResult = result;
        done(result.succeeded());
    });
}
