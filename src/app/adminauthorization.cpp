#include "adminauthorization.h"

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

bool AdminAuthorization::execute(const QString &program, const QStringList &arguments)
{
    m_lastResult = PrivilegeRunner::Result();
    if (!isAuthorized() || !m_runner)
        return false;
    m_lastResult = m_runner->run(program, arguments);
    return m_lastResult.succeeded();
}
