#pragma once

// A table of 1000 noise bytes read round and round: 5·g + 10 truncated, g standard normal, taken as
// an unsigned byte and capped at 20, so that -1 and below (236 and up as a byte) read 20 too. Reads
// are guarded so that one table may be shared.

#include <QMutex>
#include <array>

class DeviceNoiseTable
{
public:
    static constexpr int size = 1000;

    DeviceNoiseTable();
    unsigned char next();

    // The value a standard normal deviate g puts into the table.
    static unsigned char value(double g);
    // The index of the next value and the value at an index, for looking at the table.
    int cursor() const;
    unsigned char at(int index) const { return m_table[static_cast<size_t>(index)]; }

private:
    std::array<unsigned char, size> m_table {};
    int m_cursor = 0;
    mutable QMutex m_mutex;
};
