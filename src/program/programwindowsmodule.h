#pragma once

// Opens the module with the program's windows (programwindows.h) on first need: when the login
// succeeds or the device form is asked for. It lies next to the program. If it cannot be opened,
// the user is told why and the caller gets null. GUI thread only; the module stays loaded.

#include <QString>

struct ProgramWindows;

class ProgramWindowsModule
{
public:
    static constexpr const char *FileName = "liblumetra_windows.so";

    // The module's functions, installed once; null when the module cannot be opened.
    static const ProgramWindows *get();
    static bool isLoaded();
    static QString filePath();
};
