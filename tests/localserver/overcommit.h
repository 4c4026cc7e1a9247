#pragma once

// Staging a login check that lacks memory: the stored hash names more memory than the machine can
// give. A kernel that grants any allocation (vm.overcommit_memory 1) would hand it out and fill
// memory instead of refusing it, so there the check cannot be staged. Elsewhere the kernel refuses
// at once any allocation larger than its memory and swap together; the memory asked for is twice
// that, not the 4 TiB the hash allows at most, because the sanitizer build spends time on a refused
// mapping in proportion to its size (about a minute for 4 TiB, longer than a request may wait).

#include <QFile>
#include <QString>

#include <algorithm>

inline bool kernelGrantsAnyAllocation()
{
    QFile mode(QStringLiteral("/proc/sys/vm/overcommit_memory"));
    return !mode.open(QIODevice::ReadOnly) || mode.readAll().trimmed() == "1";
}

// Memory in KiB, for the "m=" of a stored hash, that this machine cannot give.
inline qulonglong unobtainableMemoryKiB()
{
    constexpr qulonglong hashLimit = 4294967295ULL; // the most a stored hash may name
    QFile info(QStringLiteral("/proc/meminfo"));
    if (!info.open(QIODevice::ReadOnly | QIODevice::Text))
        return hashLimit;
    qulonglong total = 0;
    for (const QByteArray &line : info.readAll().split('\n')) {
        if (!line.startsWith("MemTotal:") && !line.startsWith("SwapTotal:"))
            continue;
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() >= 2)
            total += fields.at(1).toULongLong();
    }
    return total == 0 ? hashLimit : std::min(hashLimit, 2 * total);
}
