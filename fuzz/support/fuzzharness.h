#pragma once

// What the harnesses share: their Qt application and the input written to a file.

#include <QByteArray>
#include <QFile>
#include <QString>

#include <cstddef>
#include <cstdint>

// The Qt application of a harness, made at its first input and never destroyed: the fuzzer ends
// the process, and what the application holds (fonts, caches) stays reachable instead of turning
// up as leaks at exit. `name` is the program's name in its argument list.
template<typename Application> Application *makeFuzzApplication(const char *name)
{
    static int argc = 1;
    static char program[64];
    qstrncpy(program, name, sizeof program);
    static char *argv[] = { program, nullptr };
    return new Application(argc, argv);
}

// Replaces the file's content with the input; false when the file cannot be opened.
inline bool writeFuzzInput(const QString &path, const uint8_t *data, size_t size)
{
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    out.write(reinterpret_cast<const char *>(data), qint64(size));
    return true;
}
