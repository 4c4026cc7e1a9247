/*
 * Fills the table once from gaussian deviates; later reads only move the cursor, so the sequence
 * repeats.
 */
#include "devicenoisetable.h"

#include "geometry.h"

DeviceNoiseTable::DeviceNoiseTable()
{
    for (unsigned char &v : m_table)
        v = value(gaussian());
}

unsigned char DeviceNoiseTable::value(double g)
{
    const auto v = static_cast<unsigned char>(static_cast<int>(5.0 * g + 10.0));
    return v >= 20 ? 20 : v;
}

unsigned char DeviceNoiseTable::next()
{
    QMutexLocker lock(&m_mutex);
    // After the last entry the cursor stays at 1000 until the next read wraps it, so cursor() can
    // return 1000.
    if (m_cursor >= size)
        m_cursor = 0;
    return m_table[static_cast<size_t>(m_cursor++)];
}

int DeviceNoiseTable::cursor() const
{
    QMutexLocker lock(&m_mutex);
    return m_cursor;
}
