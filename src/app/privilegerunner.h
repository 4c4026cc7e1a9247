#pragma once

// Runs one tool with administrator rights through the platform's privilege service and waits
// for it to end. The program's own process never gains rights: the service asks the user and
// starts the tool as a separate process. Arguments go to the tool as they are, never through a
// shell. Tests use a fake behind this interface.

#include <QString>
#include <QStringList>

class PrivilegeRunner
{
public:
    enum class Outcome
    {
        Finished, // the tool ran; see exitCode
        Refused, // the user cancelled the prompt or was not allowed
        NotStarted, // the service or the tool could not be started, or it did not end in time
    };

    struct Result
    {
        Outcome outcome = Outcome::NotStarted;
        int exitCode = -1;
        bool succeeded() const { return outcome == Outcome::Finished && exitCode == 0; }
    };

    virtual ~PrivilegeRunner() = default;
    // Whether the privilege service can be used at all on this system.
    virtual bool isAvailable() const = 0;
    virtual Result run(const QString &program, const QStringList &arguments) = 0;
};
