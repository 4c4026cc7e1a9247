// Linked into every test program. At the very end of the program, after main has returned and the
// application and Qt's own global objects are gone, it waits until the program's other threads
// have ended: a few owners only wait a while for their thread and then let it finish on its own
// (a network manager's thread on a loaded machine), and the leak check that runs next stops every
// thread there is and reads their memory, which a thread that is just ending does not hold still
// for. A thread still running after the wait is named on standard error; the program's result is
// not touched.

#include <dirent.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace {

int otherThreads()
{
    DIR *tasks = opendir("/proc/self/task");
    if (!tasks)
        return 0;
    int count = 0;
    while (const dirent *entry = readdir(tasks)) {
        if (entry->d_name[0] != '.')
            ++count;
    }
    closedir(tasks);
    return count > 0 ? count - 1 : 0;
}

void nameOtherThreads()
{
    DIR *tasks = opendir("/proc/self/task");
    if (!tasks)
        return;
    const long self = long(getpid());
    while (const dirent *entry = readdir(tasks)) {
        const long tid = std::strtol(entry->d_name, nullptr, 10);
        if (entry->d_name[0] == '.' || tid == self)
            continue;
        char path[64];
        std::snprintf(path, sizeof path, "/proc/self/task/%ld/comm", tid);
        char name[64] = "?";
        if (FILE *comm = std::fopen(path, "r")) {
            if (std::fgets(name, sizeof name, comm))
                name[std::strcspn(name, "\n")] = '\0';
            std::fclose(comm);
        }
        std::fprintf(stderr, "quietexit: thread %ld (%s) still runs at exit\n", tid, name);
    }
    closedir(tasks);
}

struct QuietExit
{
    QuietExit() = default;
    QuietExit(const QuietExit &) = delete;
    QuietExit &operator=(const QuietExit &) = delete;
    // Constructed before main, so destroyed after everything made later, and before the leak
    // check, which the sanitizer runtime registered before any of the program's own objects.
    ~QuietExit()
    {
        const timespec step { 0, 10 * 1000 * 1000 };
        // Up to 10 s: the network manager has given its thread 5 s before it let it go.
        for (int waited = 0; waited < 1000 && otherThreads() > 0; ++waited)
            nanosleep(&step, nullptr);
        if (otherThreads() > 0)
            nameOtherThreads();
    }
};

const QuietExit quietExit;

} // namespace
