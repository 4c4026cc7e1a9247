#include "efieldtables.h"

#include "geometry.h"

#include <cmath>

namespace {

eField efieldsRight[] = {
    { 8, 22, 3, 0 },    { 22, 31, 0, 0 },   { 31, 39, 0, 1 },   { 39, 46, 0, 2 },   { 46, 51, 0, 3 },
    { 51, 59, 4, 2 },   { 59, 66, 4, 5 },   { 66, 72, 4, 0 },   { 72, 79, 1, 8 },   { 79, 85, 1, 7 },
    { 85, 92, 4, 1 },   { 92, 106, 3, 4 },  { 106, 152, 2, 5 }, { 152, 161, 2, 1 }, { 199, 208, 2, 1 },
    { 208, 223, 3, 6 }, { 223, 261, 4, 5 }, { 261, 271, 1, 4 }, { 271, 280, 1, 3 }, { 280, 290, 1, 2 },
    { 290, 298, 1, 1 }, { 298, 307, 1, 0 }, { 307, 318, 2, 6 }, { 318, 337, 0, 7 }, { 337, 352, 3, 8 },
    { 352, 8, 3, 7 },
};

eField efieldsFront[] = {
    { 0, 12, 5, 7 },    { 12, 23, 5, 6 },   { 23, 33, 5, 5 },   { 33, 41, 5, 3 },   { 41, 48, 8, 6 },
    { 48, 56, 9, 0 },   { 56, 63, 9, 4 },   { 63, 69, 8, 2 },   { 69, 75, 8, 4 },   { 75, 79, 7, 1 },
    { 79, 82, 9, 1 },   { 82, 90, 7, 3 },   { 90, 98, 8, 5 },   { 98, 115, 8, 3 },  { 115, 140, 7, 0 },
    { 140, 147, 8, 1 }, { 147, 154, 7, 4 }, { 206, 213, 2, 1 }, { 213, 219, 3, 6 }, { 219, 245, 2, 5 },
    { 245, 262, 3, 4 }, { 262, 270, 3, 2 }, { 270, 275, 4, 3 }, { 275, 279, 2, 4 }, { 279, 285, 3, 3 },
    { 285, 291, 2, 2 }, { 291, 297, 2, 3 }, { 297, 312, 4, 4 }, { 312, 318, 3, 1 }, { 318, 327, 0, 3 },
    { 327, 337, 0, 1 }, { 337, 348, 0, 0 }, { 348, 0, 0, 7 },
};

eField efieldsLeft[] = {
    { 8, 22, 8, 8 },    { 22, 41, 5, 7 },   { 41, 53, 7, 6 },   { 53, 62, 6, 7 },   { 62, 70, 6, 6 },
    { 70, 80, 6, 5 },   { 80, 89, 6, 4 },   { 89, 99, 6, 3 },   { 99, 136, 9, 5 },  { 136, 152, 8, 1 },
    { 152, 161, 7, 4 }, { 199, 208, 7, 4 }, { 208, 253, 7, 0 }, { 253, 267, 8, 3 }, { 267, 277, 6, 0 },
    { 277, 284, 6, 8 }, { 284, 292, 9, 3 }, { 292, 301, 7, 5 }, { 301, 308, 9, 2 }, { 308, 313, 5, 3 },
    { 313, 320, 5, 4 }, { 320, 328, 5, 5 }, { 328, 337, 5, 6 }, { 337, 352, 8, 7 }, { 352, 8, 8, 0 },
};

double convert(double degrees)
{
    double d = degrees - 90;
    while (d < 0)
        d += 360;
    while (d >= 360)
        d -= 360;
    double r = d * M_PI / 180;
    while (r < 0)
        r += 2 * M_PI;
    while (r > 2 * M_PI)
        r -= 2 * M_PI;
    return r;
}

eField *const *convertOnce()
{
    static eField *const tables[kEFieldViews] = { efieldsRight, efieldsFront, efieldsLeft };
    for (int v = 0; v < kEFieldViews; ++v)
        for (int i = 0; i < infoEfieldsSectorsCount[v]; ++i) {
            tables[v][i].angle1 = convert(tables[v][i].angle1);
            tables[v][i].angle2 = convert(tables[v][i].angle2);
        }
    return tables;
}

} // namespace

const int infoEfieldsSectorsCount[kEFieldViews] = { 26, 33, 25 };

eField *const *initEFields()
{
    // A function-local static converts exactly once, also when several threads ask at the same time.
    static eField *const *const tables = convertOnce();
    return tables;
}

const eField *getEFieldByAngle(const eField *table, int count, double angle)
{
    for (int i = 0; i < count; ++i)
        if (isContainAngle(table[i].angle1, table[i].angle2, angle))
            return &table[i];
    return nullptr;
}
