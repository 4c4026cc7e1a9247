#pragma once

// Series colours and the histogram-equalised false-colour palettes of 8-bit finger and
// energy-field pictures. Tables are constant; the functions keep no state and may run on any thread.

#include <QColor>
#include <QRgb>
#include <QVector>

#include <array>

enum ImagePaletteOptions
{
    PALETTE_GREY = 0,
    PALETTE_OLD = 1,
    PALETTE_NEW = 2
};

extern const std::array<QRgb, 79> standartColors;
extern const std::array<QRgb, 11> energyPalette;
extern const std::array<QRgb, 9> energyPaletteNew;
extern const std::array<QRgb, 6> energyPaletteNewAdd;
extern const std::array<float, 5> energyPaletteNewPos;

QColor findSuitableColor(int index);
QVector<QRgb> calcEnergyPalette(const std::array<int, 256> &histogram, bool striped);
QVector<QRgb> calcEnergyPaletteNew(const std::array<int, 256> &histogram, bool striped);
