#pragma once

// A table of 1000 noise bytes (5·g + 10 truncated, capped at 20, g standard normal) read round and
// round. Each user holds its own table; reads are guarded so that one table may be shared.

#include <QMutex>
#include <array>

class DeviceNoiseTable
{
public:
    DeviceNoiseTable();
    unsigned char next();

private:
    std::array<unsigned char, 1000> m_table {};
    size_t m_cursor = 0;
    QMutex m_mutex;
};
