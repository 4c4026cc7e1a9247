/*
 * Combines a left and a right finger into each of the seven chakra values and writes them as
 * numbered keys. makeChakra walks the finger table, lets processChakra compute the three numbers,
 * and stores them both in the caller's array and in the file.
 */
#include "chakracalc.h"

#include "calcparams.h"
#include "cfastini.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

// Left and right finger numbers of a row differ by 5. The last two rows reuse the fingers of rows
// 4 and 1 with the upper sector.
const ChakraFingers chakraFingers[7] = {
    { 6, 1, false }, { 8, 3, false }, { 7, 2, false }, { 9, 4, false },
    { 5, 0, false }, { 5, 0, true },  { 8, 3, true },
};

void processChakra(CalcParams **fingers, int leftFinger, int rightFinger, bool top, double &value,
                   double &asymmetry, double &align)
{
    const Sector &l = top ? fingers[leftFinger]->SectorTop : fingers[leftFinger]->SectorBottom;
    const Sector &r = top ? fingers[rightFinger]->SectorTop : fingers[rightFinger]->SectorBottom;
    value = (l.EnergyI + r.EnergyI) / 2;
    asymmetry = std::clamp(r.NormArea - l.NormArea, -2.0, 2.0);
    // An asymmetry of 1.5 gives 50. As it is limited to 2 either way, align runs from about 33.3
    // to 100.
    align = 100 - std::min(3.0, std::fabs(asymmetry)) * 100 / 3;
}

void makeChakra(CalcParams **fingers, const QString &path, std::array<ChakraData, 7> &chakras)
{
    // If the file cannot be opened, the writes do nothing but chakras is still filled.
    CFastINI ini(path, false);
    ini.beginSection("common");
    char key[32];
    for (int i = 0; i < 7; ++i) {
        ChakraData &c = chakras[std::size_t(i)];
        processChakra(fingers, chakraFingers[i].leftFinger, chakraFingers[i].rightFinger,
                      chakraFingers[i].top, c.value, c.asymmetry, c.align);
        std::snprintf(key, sizeof key, "Value%d", i);
        ini.write(key, c.value);
        std::snprintf(key, sizeof key, "Asymmetry%d", i);
        ini.write(key, c.asymmetry);
        std::snprintf(key, sizeof key, "Align%d", i);
        ini.write(key, c.align);
    }
}
