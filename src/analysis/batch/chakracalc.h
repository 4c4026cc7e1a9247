#pragma once

// The seven chakra values of a full scan, each from the upper or lower half sector of one finger of
// each hand, and the chakra file that holds them.

#include <QString>
#include <array>

struct CalcParams;

struct ChakraData
{
    double value = 0;
    double asymmetry = 0;
    double align = 0;
};

struct ChakraFingers
{
    int leftFinger;
    int rightFinger;
    bool top;
};

extern const ChakraFingers chakraFingers[7];

void processChakra(CalcParams **fingers, int leftFinger, int rightFinger, bool top, double &value,
                   double &asymmetry, double &align);
void makeChakra(CalcParams **fingers, const QString &path, std::array<ChakraData, 7> &chakras);
