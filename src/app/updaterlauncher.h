#pragma once

// Starts the external updater program, detached, with the argument list the updater expects.
// Which program that is comes from the setting "updater/program" (empty: none installed); a
// relative name is taken beside the executable. The program itself downloads, checks and
// installs the new version; this side only hands over the addresses, the version and who to
// wait for.

#include <QString>
#include <QStringList>

class UpdaterLauncher
{
public:
    static constexpr const char *ProgramKey = "updater/program";

    struct Request
    {
        QString listUrl; // the update list address of the last check
        QString serverAddress; // the account server in use
        QString version; // the running version
        qint64 processId = 0;
        QString executablePath;
    };

    // "-cU", "-u<list>", "-s<server>", "-v<version>", "-w<pid>", "-r<executable>", in this order.
    static QStringList arguments(const Request &request);

    // The configured program as an absolute path, empty when none is configured.
    QString program() const;

    // Starts the program detached; on failure `error` says why (no program configured, missing
    // file, start refused by the system).
    bool start(const QStringList &arguments, QString *error = nullptr) const;
};
