#pragma once

// Repairs access to the capture device's USB-serial chip. On Linux the conflict is the kernel's
// serial driver and missing access to the USB device node: the program detaches the driver per
// device itself, and this repair installs the shipped udev rule that gives the logged-in user
// access. It runs exactly one fixed command with administrator rights (install the rule file,
// through the privilege runner), checks its exit status, and writes every step to the program
// log. The rule is copied for the tool into a fresh private folder, never to a fixed name in a
// shared folder. GUI thread; the privileged step runs while the GUI goes on, and its end is
// reported to the caller.

#include "privilegerunner.h"

#include <QDir>
#include <QString>

#include <functional>
#include <memory>

class UsbDriverFix
{
public:
    struct Paths
    {
        // The rule as installed; its presence means the repair is done.
        QString installedRule = QStringLiteral("/etc/udev/rules.d/99-lumetra-ftdi.rules");
        QString shippedRule = QStringLiteral(":/udev/99-lumetra-ftdi.rules");
        // Parent of the private folder that holds the copy handed to the tool.
        QString workFolder = QDir::tempPath();
        QString installTool = QStringLiteral("/usr/bin/install");
    };

    // Without a runner the platform's own (pkexec) is used.
    explicit UsbDriverFix(std::shared_ptr<PrivilegeRunner> runner = {});
    UsbDriverFix(std::shared_ptr<PrivilegeRunner> runner, Paths paths);

    // done gets true when the rule is in place afterwards (already there or installed now): at
    // once when nothing has to run, otherwise when the tool has ended. The fix object may be
    // gone by then.
    void checkAndUnloadDriver(std::function<void(bool)> done = {});

    // Test seam: replaces the effective-user check of the authorisation.
    void setRootCheck(std::function<bool()> check) { m_rootCheck = std::move(check); }
    const Paths &paths() const { return m_paths; }

private:
    void log(const QString &text) const;

    std::shared_ptr<PrivilegeRunner> m_runner;
    Paths m_paths;
    std::function<bool()> m_rootCheck;
};
