#pragma once

// Whether a login check that lacks memory can be staged on this machine: a kernel that grants any
// allocation (vm.overcommit_memory 1) would hand out the 4 TiB a check asks for and fill memory
// instead of refusing it.

#include <QFile>

inline bool kernelGrantsAnyAllocation()
{
    QFile mode(QStringLiteral("/proc/sys/vm/overcommit_memory"));
    return !mode.open(QIODevice::ReadOnly) || mode.readAll().trimmed() == "1";
}
