#include "devicenoisetable.h"

#include <QRandomGenerator>
#include <cmath>

DeviceNoiseTable::DeviceNoiseTable()
{
    QRandomGenerator rng(0x1F2E3D4Cu);
    for (size_t i = 0; i < m_table.size(); ++i) {
        // Polar method.
        double u, v, s;
        do {
            u = rng.generateDouble() * 2.0 - 1.0;
            v = rng.generateDouble() * 2.0 - 1.0;
            s = u * u + v * v;
        } while (s >= 1.0 || s == 0.0);
        const double g = u * std::sqrt(-2.0 * std::log(s) / s);
        const int value = static_cast<int>(5.0 * g + 10.0);
        m_table[i] = static_cast<unsigned char>(qBound(0, value, 20));
    }
}

unsigned char DeviceNoiseTable::next()
{
    QMutexLocker lock(&m_mutex);
    const unsigned char value = m_table[m_cursor];
    m_cursor = (m_cursor + 1) % m_table.size();
    return value;
}
