#include "usbdriverfix.h"

#include "adminauthorization.h"
#include "appenginewidgets.h"
#include "debuglogger.h"
#include "pkexecrunner.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

static void initUsbDriverFixResources()
{
    // Q_INIT_RESOURCE must stand outside any namespace; it keeps the rule in the static library.
    Q_INIT_RESOURCE(usbdriverfix);
}

UsbDriverFix::UsbDriverFix(std::shared_ptr<PrivilegeRunner> runner)
    : UsbDriverFix(std::move(runner), Paths())
{
}

UsbDriverFix::UsbDriverFix(std::shared_ptr<PrivilegeRunner> runner, Paths paths)
    : m_runner(runner ? std::move(runner) : std::make_shared<PkexecRunner>())
    , m_paths(std::move(paths))
{
    initUsbDriverFixResources();
}

void UsbDriverFix::log(const QString &text) const
{
    DebugLogger::instance()->write(text);
}

bool UsbDriverFix::checkAndUnloadDriver()
{
    if (QFileInfo::exists(m_paths.installedRule)) {
        log(QStringLiteral("D2XX Fix exists"));
        return true;
    }
    log(QStringLiteral("D2XX not found"));

    AdminAuthorization authorization(m_runner.get());
    if (m_rootCheck)
        authorization.setRootCheck(m_rootCheck);
    if (!authorization.authorize()) {
        log(QStringLiteral("Not authorized"));
        return false;
    }
    log(QStringLiteral("Authorized"));

    const QString ruleName = QFileInfo(m_paths.installedRule).fileName();
    QTemporaryDir folder(QDir(m_paths.workFolder).filePath(QStringLiteral("lumetra-fix-XXXXXX")));
    const QString copy
        = folder.isValid() ? folder.filePath(ruleName) : QDir(m_paths.workFolder).filePath(ruleName);
    if (!folder.isValid() || !QFile::copy(m_paths.shippedRule, copy)) {
        log(QStringLiteral("Cant copy fix file %1").arg(copy));
        return false;
    }

    log(QStringLiteral("Run installer"));
    const bool done = authorization.execute(
        m_paths.installTool,
        { QStringLiteral("-m"), QStringLiteral("0644"), QStringLiteral("-T"), copy, m_paths.installedRule });
    log(QStringLiteral("Exec command: %1").arg(done ? 1 : 0));
    if (authorization.lastResult().outcome == PrivilegeRunner::Outcome::Refused)
        log(QStringLiteral("Not authorized"));
    return done;
}

void AppEngineWidgets::checkAndUnloadDriver()
{
    UsbDriverFix().checkAndUnloadDriver();
}
