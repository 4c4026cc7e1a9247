/*
 * Supplies series colours and turns a 256-level histogram into a colour table for 8-bit pictures.
 * Both palette functions paint the levels below the first non-empty one as background, then walk
 * upward and change colour as the pixel count reaches equal shares. The new palette also recolours
 * its brightest part from the top down with a second set of colours.
 */
#include "colortable.h"

#include <cmath>

const std::array<QRgb, 79> standartColors
    = { 0xFFEA7F1E, 0xFF46166B, 0xFF0BA14B, 0xFFD31145, 0xFF0397D6, 0xFF9E2380, 0xFFDB8C28, 0xFF084694,
        0xFF9ACB45, 0xFF0096D6, 0xFFFFF452, 0xFFFF0000, 0xFF0000FF, 0xFF99CC32, 0xFFCC7F32, 0xFF32CC32,
        0xFFCC3299, 0xFF6F4242, 0xFFA52A2A, 0xFF5F9F9F, 0xFFFF7F00, 0xFF3232CC, 0xFF2F4F2F, 0xFFB000FF,
        0xFF9932CC, 0xFF00FFFF, 0xFF8E6B23, 0xFF3299CC, 0xFF007FFF, 0xFF00FF7F, 0xFF236B8E, 0xFFDB9370,
        0xFFD8BFD8, 0xFFADEAEA, 0xFF4F2F4F, 0xFFD8D8BF, 0xFFFFFF00, 0xFF238E6B, 0xFF2F2F2F, 0xFF4F4F2F,
        0xFF9F5F9F, 0xFF6B238E, 0xFF2F4F4F, 0xFF7093DB, 0xFF545454, 0xFF8E2323, 0xFF238E23, 0xFFDBDB70,
        0xFF808080, 0xFF00FF00, 0xFF93DB70, 0xFF4F2F2F, 0xFF9F9F5F, 0xFFBFD8D8, 0xFFC0C0C0, 0xFF8F8FBC,
        0xFFFF00FF, 0xFF8E236B, 0xFF32CC99, 0xFF646464, 0xFF6B8E23, 0xFFEAEAAD, 0xFF9370DB, 0xFF426F42,
        0xFF7F00FF, 0xFF7FFF00, 0xFF70DBDB, 0xFFDB7093, 0xFF2F2F4F, 0xFF23238E, 0xFFCC3232, 0xFFFF007F,
        0xFFDB70DB, 0xFF8FBC8F, 0xFFFFC0CB, 0xFF70DB93, 0xFFEAADEA, 0xFF42426F, 0xFFFF00FF };

// The last two entries are equal, so the two highest steps look the same.
const std::array<QRgb, 11> energyPalette
    = { 0xFFF9D158, 0xFFF6B26C, 0xFFF39181, 0xFFFA5890, 0xFFBD58D0, 0xFF8700D5,
        0xFF060BFF, 0xFF2284FF, 0xFF3EC6FF, 0xFF3EF1FF, 0xFF3EF1FF };
const std::array<QRgb, 9> energyPaletteNew = { 0xFFF9D158, 0xFFF6B26C, 0xFFF39181, 0xFFFA5890, 0xFFBD58D0,
                                               0xFF8700D5, 0xFF060BFF, 0xFF2284FF, 0xFF3EC6FF };
const std::array<QRgb, 6> energyPaletteNewAdd
    = { 0xFF3EF1FF, 0xFF82F6FF, 0xFFE6D6D9, 0xFFFFA3B7, 0xFFFF5076, 0xFFFF0000 };
// Entry n is the share of the tail's pixels that lies below colour n + 1 of energyPaletteNewAdd,
// so this table is one shorter than that one.
const std::array<float, 5> energyPaletteNewPos = { 0.63f, 0.80f, 0.87f, 0.93f, 0.97f };

QColor findSuitableColor(int index)
{
    const int count = int(standartColors.size());
    // Adding 1 before negating maps -1 to 0 and keeps even INT_MIN within range.
    if (index < 0)
        index = -(index + 1); // callers never pass these; mirror instead of reading outside the table
    QColor color = QColor::fromRgb(standartColors[size_t(index % count)]);
    // Each full round through the table lightens the colour once more: index 80 is entry 1
    // lightened once.
    for (int pass = index / count; pass > 0; --pass)
        color = color.lighter(150);
    return color;
}

namespace {
// Levels below the first non-empty level (and level 0 always) are background.
int backgroundEnd(const std::array<int, 256> &histogram)
{
    for (int level = 1; level < 256; ++level) {
        if (histogram[size_t(level)] > 0)
            return level;
    }
    // No level above 0 has pixels: the whole table is background and the callers' loops do not
    // run.
    return 256;
}

QVector<QRgb> backgroundTable(int start, bool striped)
{
    QVector<QRgb> table(256, 0xFFFFFFFF);
    for (int level = 1; level < start && striped; level += 2)
        table[level] = 0xFFFAFAFA;
    return table;
}

qint64 sumFrom(const std::array<int, 256> &histogram, int start)
{
    // 64 bits, because the total of 256 int counts can exceed an int.
    qint64 sum = 0;
    for (int level = start; level < 256; ++level)
        sum += qMax(histogram[size_t(level)], 0);
    return sum;
}
} // namespace

QVector<QRgb> calcEnergyPalette(const std::array<int, 256> &histogram, bool striped)
{
    const int start = backgroundEnd(histogram);
    QVector<QRgb> table = backgroundTable(start, striped);
    const int last = int(energyPalette.size()) - 1;
    // One share per entry of energyPalette; the minimum of 11 keeps the step at 1 or more. With
    // 1100 pixels a step is 100.
    const qint64 step = qMax<qint64>(sumFrom(histogram, start), 11) / 11;
    qint64 running = 0;
    int index = 0;
    for (int level = start; level < 256; ++level) {
        running += qMax(histogram[size_t(level)], 0);
        if (running >= step) {
            index = qMin(index + 1, last);
            // The surplus is dropped: a level of 250 pixels at step 100 moves on by one colour,
            // and counting restarts at 0.
            running = 0;
        }
        table[level] = energyPalette[size_t(index)];
    }
    return table;
}

QVector<QRgb> calcEnergyPaletteNew(const std::array<int, 256> &histogram, bool striped)
{
    const int start = backgroundEnd(histogram);
    QVector<QRgb> table = backgroundTable(start, striped);
    // Tenths for nine colours: with 1000 pixels the thresholds are 100, 200 and so on, and the
    // ninth, 900, begins the tail.
    const qint64 step = qMax<qint64>(sumFrom(histogram, start), 9) / 10;
    qint64 threshold = step;
    qint64 running = 0;
    int index = 0;
    int tailStart = -1;
    for (int level = start; level < 256; ++level) {
        running += qMax(histogram[size_t(level)], 0);
        // Here the count is never reset, so a level that passes several thresholds moves one
        // colour now and the following levels catch up.
        if (running >= threshold) {
            ++index;
            if (index == int(energyPaletteNew.size())) {
                tailStart = level;
                break;
            }
            threshold += step;
        }
        table[level] = energyPaletteNew[size_t(index)];
    }
    // Fewer than nine thresholds were passed, so the loop has already coloured every level up to
    // 255.
    if (tailStart < 0)
        return table;

    const qint64 tailSum = sumFrom(histogram, tailStart);
    // The pixel count that must remain below a colour. For a tail of 100 pixels the limits from
    // colour 5 down to 1 are 97, 93, 87, 80 and 63.
    auto limitFor = [tailSum](int colour) {
        return colour > 0 ? qint64(std::lround(float(tailSum) * energyPaletteNewPos[size_t(colour - 1)])) : 0;
    };
    int colour = int(energyPaletteNewAdd.size()) - 1;
    qint64 limit = limitFor(colour);
    qint64 remainder = tailSum;
    for (int level = 255; level >= tailStart; --level) {
        // Painted before the count is tested, so level 255 always gets the last colour, however
        // many pixels it holds.
        table[level] = energyPaletteNewAdd[size_t(colour)];
        remainder -= qMax(histogram[size_t(level)], 0);
        // At most one colour down per level, and colour 0 takes all that is left. With a limit of
        // 97, a remainder of exactly 97 keeps the colour.
        if (remainder < limit && colour > 0) {
            --colour;
            limit = limitFor(colour);
        }
    }
    return table;
}
