#pragma once

// Which finger sector feeds each angular sector of the three energy-field views (right side, front, left
// side). The built-in tables give degrees measured from the top of the head; initEFields() turns them once
// per process into picture radians (0 along +x, growing towards +y).

struct eField
{
    double angle1;
    double angle2;
    int finger;
    int fingerSector;
};

constexpr int kEFieldViews = 3;

// Converted tables in the order right, front, left (thread-safe, converted on the first call).
eField *const *initEFields();
extern const int infoEfieldsSectorsCount[kEFieldViews];

// First row whose range contains the angle (a range with angle1 > angle2 wraps through 0), or null.
const eField *getEFieldByAngle(const eField *table, int count, double angle);
