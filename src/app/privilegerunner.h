#pragma once

// Runs one tool with administrator rights through the platform's privilege service and reports
// when it has ended; the caller's thread goes on meanwhile (the user may take minutes to answer). The
// program's own process never gains rights: the service asks the user and starts the tool as a separate
// process. Arguments go to the tool as they are, never through a shell. Tests use a fake behind this
// interface.

#include <QString>
#include <QStringList>

#include <functional>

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
    // done gets the result on the caller's thread: before run() returns when nothing could be
    // started, otherwise when the tool has ended or its time is up.
    using Done = std::function<void(const Result &)>;
    virtual void run(const QString &program, const QStringList &arguments, Done done) = 0;
};
