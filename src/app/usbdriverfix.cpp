/*
 * Puts the shipped udev rule in place by running the install tool through an administrator
 * authorization. The check ends early if the rule exists; otherwise it authorizes, copies the rule
 * out of the program's resources and starts the tool, whose end arrives in a callback. Each path
 * calls done once, either before the method returns or from that callback.
 */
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

void UsbDriverFix::checkAndUnloadDriver(std::function<void(bool)> done)
{
    // An empty callback becomes a no-op, so the exits below can call it without a test.
    if (!done)
        done = [](bool) {};
    if (QFileInfo::exists(m_paths.installedRule)) {
        log(QStringLiteral("D2XX Fix exists"));
        done(true);
        return;
    }
    log(QStringLiteral("D2XX not found"));

    // Both live until the tool has ended: the callback below holds them.
    auto authorization = std::make_shared<AdminAuthorization>(m_runner.get());
    if (m_rootCheck)
        authorization->setRootCheck(m_rootCheck);
    if (!authorization->authorize()) {
        log(QStringLiteral("Not authorized"));
        done(false);
        return;
    }
    log(QStringLiteral("Authorized"));

    const QString ruleName = QFileInfo(m_paths.installedRule).fileName();
    // QTemporaryDir deletes its folder when destroyed, so the callback has to share it or the tool
    // could lose its source file.
    auto folder = std::make_shared<QTemporaryDir>(
        QDir(m_paths.workFolder).filePath(QStringLiteral("lumetra-fix-XXXXXX")));
    const QString copy
        = folder->isValid() ? folder->filePath(ruleName) : QDir(m_paths.workFolder).filePath(ruleName);
    // The shipped rule is a Qt resource that an outside process cannot open, hence the copy on
    // disk. With an invalid folder nothing is copied and the path serves only the log line.
    if (!folder->isValid() || !QFile::copy(m_paths.shippedRule, copy)) {
        log(QStringLiteral("Cant copy fix file %1").arg(copy));
        done(false);
        return;
    }

    log(QStringLiteral("Run installer"));
    std::shared_ptr<PrivilegeRunner> runner = m_runner;
    AdminAuthorization *auth = authorization.get();
    // The callback captures no this, so the fix object may go first. It holds the runner because
    // the authorization has only a raw pointer to it.
    auth->execute(
        m_paths.installTool,
        { QStringLiteral("-m"), QStringLiteral("0644"), QStringLiteral("-T"), copy, m_paths.installedRule },
        [authorization, folder, runner, done](bool succeeded) {
            DebugLogger::instance()->write(QStringLiteral("Exec command: %1").arg(succeeded ? 1 : 0));
            if (authorization->lastResult().outcome == PrivilegeRunner::Outcome::Refused)
                DebugLogger::instance()->write(QStringLiteral("Not authorized"));
            done(succeeded);
        });
}

void AppEngineWidgets::checkAndUnloadDriver()
{
    UsbDriverFix().checkAndUnloadDriver();
}
