/*
 * Builds sector lists from fixed tables, one per finger with the thumbs sharing theirs, or from an
 * equal division of the circle. Both ways clear the list first and then append through initSector,
 * which converts degrees to radians and copies the names into the sector. List order is table
 * order, so an index has a meaning only together with the finger it was built for.
 */
#include "tsectorset.h"

#include "imagelimits.h"

#include <cstdio>
#include <cstring>

namespace {

// Angles are in degrees. A start above the end means that the sector runs through zero, so 315 to
// 45 covers 90 degrees.
struct SectorDef
{
    double start;
    double end;
    const char *name;
    const char *femaleName;
};

// This table and those below each cover the full circle once, without gaps or overlaps, in falling
// angle order with the sector through zero last. Moving a boundary therefore means changing two
// entries.
const SectorDef kThumb[] = {
    { 280, 315, "Right eye", nullptr },
    { 260, 280, "Right ear, Nose, Maxillary sinus", nullptr },
    { 225, 260, "Jaw, Teeth right side", nullptr },
    { 135, 225, "Thyroid gland, Throat, Larynx, Trachea", nullptr },
    { 100, 135, "Jaw, Teeth left side", nullptr },
    { 80, 100, "Left ear, Nose, Maxillary sinus", nullptr },
    { 45, 80, "Left eye", nullptr },
    { 315, 45, "Cerebral zone (cortex)", nullptr },
};

const SectorDef kRightFore[] = {
    { 280, 315, "Spine - cervical zone", nullptr },
    { 260, 280, "Spine - thorax zone", nullptr },
    { 220, 260, "Spine - lumbar zone", nullptr },
    { 190, 220, "Sacrum, Prostate", "Sacrum" },
    { 170, 190, "Coccyx, Pelvis minor zone, Prostate", "Coccyx, Pelvis minor zone" },
    { 130, 170, "Blind gut", nullptr },
    { 100, 130, "Appendix", nullptr },
    { 80, 100, "Ascending colon", nullptr },
    { 315, 80, "Transverse colon", nullptr },
};

const SectorDef kRightMiddle[] = {
    { 280, 330, "Thorax zone, Respiratory system", nullptr },
    { 260, 280, "Immune system", nullptr },
    { 210, 260, "Gallbladder", nullptr },
    { 180, 210, "Liver", nullptr },
    { 150, 180, "Right kidney", nullptr },
    { 30, 150, "Cardiovascular system", nullptr },
    { 330, 30, "Cerebral zone (vessels)", nullptr },
};

const SectorDef kRightRing[] = {
    { 280, 315, "Pituitary gland", nullptr },   { 250, 280, "Thyroid gland", nullptr },
    { 230, 250, "Pancreas", nullptr },          { 210, 230, "Adrenal", nullptr },
    { 135, 210, "Urogenital system", nullptr }, { 100, 135, "Spleen", nullptr },
    { 80, 100, "Nervous system", nullptr },     { 45, 80, "Hypothalamus", nullptr },
    { 315, 45, "Epiphysis", nullptr },
};

const SectorDef kRightLittle[] = {
    { 270, 315, "Duodenum", nullptr },
    { 225, 270, "Ileum", nullptr },
    { 135, 225, "Respiratory system", "Mammary glands, Respiratory system" },
    { 90, 135, "Right kidney", nullptr },
    { 45, 90, "Heart", nullptr },
    { 315, 45, "Coronary vessels", nullptr },
};

// The spine, sacrum and coccyx sectors mirror those of kRightFore, each angle a becoming 360 - a:
// the lumbar zone at 220 to 260 there lies at 100 to 140 here. The list order is not mirrored, so
// equal indexes name different zones.
const SectorDef kLeftFore[] = {
    { 260, 280, "Descending colon", nullptr },
    { 220, 260, "Sigmoid colon", nullptr },
    { 190, 220, "Rectum, Prostate", "Rectum" },
    { 170, 190, "Coccyx, Pelvis minor zone, Prostate", "Coccyx, Pelvis minor zone" },
    { 140, 170, "Sacrum, Prostate", "Sacrum" },
    { 100, 140, "Spine - lumbar zone", nullptr },
    { 80, 100, "Spine - thorax zone", nullptr },
    { 45, 80, "Spine - cervical zone", nullptr },
    { 280, 45, "Transverse colon", nullptr },
};

const SectorDef kLeftMiddle[] = {
    { 210, 330, "Cardiovascular system", nullptr },
    { 180, 210, "Left kidney", nullptr },
    { 150, 180, "Liver", nullptr },
    { 100, 150, "Abdominal zone", nullptr },
    { 80, 100, "Immune system", nullptr },
    { 30, 80, "Thorax zone, Respiratory system", nullptr },
    { 330, 30, "Cerebral zone (vessels)", nullptr },
};

// An exact mirror of kRightRing: the pancreas at 230 to 250 there lies at 110 to 130 here.
const SectorDef kLeftRing[] = {
    { 280, 315, "Hypothalamus", nullptr }, { 260, 280, "Nervous system", nullptr },
    { 225, 260, "Spleen", nullptr },       { 150, 225, "Urogenital system", nullptr },
    { 130, 150, "Adrenal", nullptr },      { 110, 130, "Pancreas", nullptr },
    { 80, 110, "Thyroid gland", nullptr }, { 45, 80, "Pituitary gland", nullptr },
    { 315, 45, "Epiphysis", nullptr },
};

const SectorDef kLeftLittle[] = {
    { 270, 315, "Left part of heart", nullptr },
    { 225, 270, "Left kidney", nullptr },
    { 135, 225, "Respiratory system", "Mammary glands, Respiratory system" },
    { 90, 135, "Jejunum", nullptr },
    { 45, 90, "Right part of heart", nullptr },
    { 315, 45, "Coronary vessels", nullptr },
};

// The array reference lets the compiler deduce N, so a table can grow without a count to maintain.
// It only appends; the caller clears the set.
template<size_t N> void appendAll(TSectorSet &set, const SectorDef (&defs)[N])
{
    for (const SectorDef &d : defs)
        set.initSector(d.start, d.end, d.name, d.femaleName);
}

// Copies at most 99 characters into the zeroed buffer, so a longer name is cut but still
// terminated, and a null name leaves it empty.
void copyName(char (&target)[100], const char *name)
{
    std::memset(target, 0, sizeof target);
    if (name)
        std::strncpy(target, name, sizeof target - 1);
}

} // namespace

TSectorSet::TSectorSet(int finger)
{
    setFinger(finger);
}

void TSectorSet::setFinger(int finger)
{
    // Clearing before the switch means that an unknown finger number ends with an empty list
    // instead of the previous finger's sectors.
    m_sectors.clear();
    switch (finger) {
    case 0:
    case 5:
        appendAll(*this, kThumb);
        break;
    case 1:
        appendAll(*this, kRightFore);
        break;
    case 2:
        appendAll(*this, kRightMiddle);
        break;
    case 3:
        appendAll(*this, kRightRing);
        break;
    case 4:
        appendAll(*this, kRightLittle);
        break;
    case 6:
        appendAll(*this, kLeftFore);
        break;
    case 7:
        appendAll(*this, kLeftMiddle);
        break;
    case 8:
        appendAll(*this, kLeftRing);
        break;
    case 9:
        appendAll(*this, kLeftLittle);
        break;
    default:
        break;
    }
}

void TSectorSet::initSector(double startDegrees, double endDegrees, const char *name, const char *femaleName)
{
    Sector sector;
    // Angles are stored as given, without normalising: 315 to 45 becomes about 5.50 to 0.79, so
    // code using them must handle an end below the start.
    sector.StartAngle = startDegrees * kDegToRad;
    sector.EndAngle = endDegrees * kDegToRad;
    copyName(sector.Name, name);
    copyName(sector.NameW, femaleName ? femaleName : name);
    // Appending may reallocate the vector, so references to earlier sectors do not survive this
    // call.
    m_sectors.push_back(sector);
}

void TSectorSet::divideEqual(int n)
{
    if (n < 1)
        return;
    m_sectors.clear();
    m_sectors.reserve(static_cast<size_t>(n));
    for (int j = 1; j <= n; ++j) {
        char name[16];
        std::snprintf(name, sizeof name, "%d", j);
        // Each boundary is computed from j instead of adding up a step, so rounding does not
        // accumulate and neighbours share the same value. With n = 16, sector 2 runs from 22.5 to
        // 45 and the last one ends at 360, not 0.
        initSector((j - 1) * 360.0 / n, j * 360.0 / n, name, nullptr);
    }
}
