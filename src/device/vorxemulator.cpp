/*
 * Renders a capture frame in software from two fields of flame brightness and a lookup table. The
 * constructor fills the table, which maps each ring pixel to a cell of the flame field, and warms
 * the flame up. Every scan advances the flame by one generation, then colours ring pixels from the
 * field and the rest from the shared noise table. The two fields swap roles at each generation, so
 * the drawing code depends on which one holds what after the swap. Battery and fan exist only as
 * parameters, and scans also drive the battery refresh.
 */
#include "vorxemulator.h"

#include "devicenoisetable.h"
#include "deviceservices.h"
#include "vorxhardwareemulator.h"

#include <QRandomGenerator>
#include <cmath>
#include <cstdlib>

VorxEmulator::VorxEmulator(QObject *parent)
    : VorxDevice(parent)
    , m_first(flameWidth * flameHeight, 0)
    , m_second(flameWidth * flameHeight, 0)
    , m_ring(static_cast<size_t>(width * height), 0xFFFF)
{
    setProcessImage(false);
    setDeviceType(DeviceType::EMULATOR);
    const double twoPi = 2.0 * M_PI;
    // No bounds check is needed when the table is written: the ring spans at most 80 pixels from
    // (185, 142), which stays inside the 370 by 285 frame.
    for (int dy = -outerRadius; dy < outerRadius; ++dy) {
        for (int dx = -outerRadius; dx < outerRadius; ++dx) {
            const int r = static_cast<int>(std::sqrt(static_cast<double>(dx * dx + dy * dy)));
            if (r < innerRadius || r >= outerRadius)
                continue;
            double a = std::atan2(static_cast<double>(dy), static_cast<double>(dx));
            if (a < 0)
                a += twoPi;
            if (a >= twoPi)
                a -= twoPi;
            // Radius picks the row and angle the column. The inner edge, r = 50, maps to the hot
            // row 29, and r = 79 to row 0; angles fill columns 5 to 354, clear of the side
            // columns. The pixel 50 to the right of the centre gives 360 * 29 + 0 + 5 = 10445. The
            // largest entry is 10794, so 0xFFFF stays free to mean "outside the ring".
            const int entry
                = flameWidth * (innerRadius - r + flameHeight - 1) + static_cast<int>(350.0 * a / twoPi) + 5;
            m_ring[static_cast<size_t>((centreY + dy) * width + (centreX + dx))]
                = static_cast<quint16>(entry);
        }
    }
    // Heat climbs one row per generation, so 35 rounds fill the whole height before the first
    // scan.
    for (int i = 0; i < flameHeight + 5; ++i)
        genInternalFrame();
    const char *const context = staticMetaObject.className();
    addOwnParameter("battery", context, QT_TR_NOOP("Battery"), 0, 100, true);
    addOwnParameter("fan_on", context, QT_TR_NOOP("Fan on"), 0, 1, false);
    addOwnParameter("fan_timeout", context, QT_TR_NOOP("Fan timeout"), 0, 255, false);
}

DeviceNoiseTable &VorxEmulator::noiseTable()
{
    // One table for every emulator: a new emulator's noise carries on where the last one's ended.
    static DeviceNoiseTable table;
    return table;
}

// Computes the next generation into m_second while reading only m_first, so the order in which the
// rows are visited does not affect the result.
void VorxEmulator::genInternalFrame()
{
    // The newest row: low bytes of the C library's generator (locked by the C library, so the
    // device thread may draw while the GUI thread draws its noise).
    const int last = flameHeight - 1;
    for (int c = 0; c < flameWidth; ++c)
        m_second[static_cast<size_t>(last * flameWidth + c)] = static_cast<unsigned char>(std::rand() & 0xFF);
    // Row 0 is never written and stays black, as do the side columns above the newest row;
    // skipping the sides keeps c - 1 and c + 1 within the row.
    for (int j = flameHeight - 2; j >= 1; --j) {
        for (int c = 1; c < flameWidth - 1; ++c) {
            const int below = (j + 1) * flameWidth;
            const int sum = m_first[static_cast<size_t>(below + c - 1)]
                + m_first[static_cast<size_t>(below + c)] + m_first[static_cast<size_t>(below + c + 1)]
                + m_first[static_cast<size_t>(j * flameWidth + c)];
            // Averages three cells below and the cell itself, then cools the result, more strongly
            // towards row 0. A sum of 400 gives 99 in row 28 (100 + 4 - 5) but 95 in row 1. The
            // clamp keeps a cold cell from wrapping round to bright.
            const int v = (sum >> 2) + (5 * j) / 30 - 5;
            m_second[static_cast<size_t>(j * flameWidth + c)] = static_cast<unsigned char>(qBound(0, v, 255));
        }
    }
    m_first.swap(m_second);
}

bool VorxEmulator::internalOpen()
{
    setChipId(VorxHardwareEmulator::chipIdentifier);
    setImageSize(QSize(width, height));
    DeviceServices::log(QStringLiteral("Emulator opened: %1 (%2x%3)").arg(chipId()).arg(width).arg(height));
    // Until this start the timer is invalid, and makeScan() skips the battery refresh.
    m_batteryTimer.start();
    return readParams();
}

bool VorxEmulator::readParams()
{
    DeviceServices::log(QStringLiteral("Emulator: read params"));
    // The upper bound is exclusive, so the level is 20 to 99.
    setParameter(QStringLiteral("battery"), QRandomGenerator::global()->bounded(20, 100));
    emit parametersChanged();
    return true;
}

bool VorxEmulator::internalWriteParams(const QStringList &names)
{
    Q_UNUSED(names)
    DeviceServices::log(QStringLiteral("Emulator: write params"));
    return true;
}

// The presence of the parameter decides, so setFan() and this answer cannot disagree.
bool VorxEmulator::haveFan() const
{
    return findParam(QStringLiteral("fan_on")) != nullptr;
}

int VorxEmulator::fanTimeout() const
{
    const DeviceParameter *p = findParam(QStringLiteral("fan_timeout"));
    return p ? p->value().toInt() : 0;
}

bool VorxEmulator::setFan(bool on)
{
    // Without a fan there is nothing to switch, which counts as success.
    if (!haveFan())
        return true;
    return writeParams({ { QStringLiteral("fan_on"), on ? 1 : 0 } });
}

void VorxEmulator::processTicker(int counter)
{
    Q_UNUSED(counter)
}

bool VorxEmulator::makeScan(QList<QByteArray> &images, bool &compressed, int finger, bool receiveOnly)
{
    Q_UNUSED(finger)
    Q_UNUSED(receiveOnly)
    compressed = false;
    if (m_batteryTimer.isValid() && m_batteryTimer.elapsed() > m_batteryInterval) {
        m_batteryTimer.restart();
        readParams();
    }
    DeviceServices::log(QStringLiteral("Emulator: scanning"));
    genInternalFrame();
    QByteArray image(width * height, '\0');
    uchar *d = reinterpret_cast<uchar *>(image.data());
    DeviceNoiseTable &table = noiseTable();
    // After the exchange the second field holds the generation before the newest.
    for (size_t i = 0; i < m_ring.size(); ++i) {
        const quint16 entry = m_ring[i];
        if (entry == 0xFFFF) {
            d[i] = table.next();
            continue;
        }
        const unsigned char f = m_second[entry];
        // Bright flame hides the noise, while dim flame competes with it, so the ring fades into
        // the background: 20 against a noise value of 25 gives 25. Noise is drawn only when
        // needed, so the draws per frame vary.
        d[i] = f > 29 ? f : qMax(f, table.next());
    }
    // A fixed bright square of 20 by 20 pixels. The ring ends at x = 264, so the two never
    // overlap.
    for (int y = 140; y < 160; ++y)
        for (int x = 280; x < 300; ++x)
            d[y * width + x] = 200;
    images = { image };
    return true;
}
