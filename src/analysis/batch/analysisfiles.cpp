/*
 * Maps the analysis record and the calibration record to INI files and back, one named key per
 * field. Saving opens a section and writes into it, so the order of calls decides where a key
 * lands; loading names the section with each read and works in any order, apart from a few values
 * that later reads depend on. Sector entries share one section and are kept apart by a suffix on
 * their keys. The overloads taking a path only open and parse, then hand over to those taking a
 * parsed file.
 */
#include "analysisfiles.h"

#include "calcparams.h"
#include "cfastini.h"
#include "tcalibrationdata.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

// Builds "<format with suffix>" keys; names and suffixes are ours, so 160 bytes always suffice.
struct Key
{
    // A longer key would be cut by snprintf, not written past the buffer, but two cut keys could
    // then become equal. The text lives inside the object, so a temporary Key passed to a read or
    // write stays valid until that full expression ends and its pointer must not be kept longer.
    Key(const char *base, const char *suffix) { std::snprintf(text, sizeof text, "%s%s", base, suffix); }
    operator const char *() const { return text; }
    char text[160];
};

void copyName(char (&field)[100], const char *text)
{
    // strncpy adds no terminator when the text fills the space, so at most 99 bytes are copied and
    // the last byte is set by hand. A null text becomes an empty name.
    std::strncpy(field, text ? text : "", sizeof field - 1);
    field[sizeof field - 1] = '\0';
}

// The contour as the flat arrays of the analysis file: x/y pairs and inner/outer distance pairs.
struct ContourArrays
{
    // Two slots per point: point 3 has its inner x in inner[6] and its inner y in inner[7], and
    // its inner and outer distances in dist[6] and dist[7]. The angle takes one slot, angle[3].
    int inner[2 * CalcParams::ContourPoints];
    int outer[2 * CalcParams::ContourPoints];
    int dist[2 * CalcParams::ContourPoints];
    double angle[CalcParams::ContourPoints];

    void pack(const CalcParams &r, int n)
    {
        // Fills only the first n points and leaves the rest uninitialized, so n must not exceed
        // ContourPoints and readers of the arrays must use the same n.
        for (int i = 0; i < n; ++i) {
            const CountourPoint &p = r.contour[i];
            inner[2 * i] = p.innerX;
            inner[2 * i + 1] = p.innerY;
            outer[2 * i] = p.outerX;
            outer[2 * i + 1] = p.outerY;
            dist[2 * i] = p.innerDist;
            dist[2 * i + 1] = p.outerDist;
            angle[i] = p.angle;
        }
    }
};

} // namespace

void SaveToIni(const Sector &s, const CFastINI &ini, const char *suffix)
{
    ini.write(Key("Name", suffix), s.Name, true);
    // The second name is stored only when it differs; on loading, a missing NameW takes the value
    // of Name, so nothing is lost.
    if (std::strcmp(s.Name, s.NameW) != 0)
        ini.write(Key("NameW", suffix), s.NameW, true);
    // Keys go into whichever section the caller began last. Their spelling, "Intencity" included,
    // is part of the file format and must match LoadFromIni, or the value silently loads as 0.
    ini.write(Key("StartAngle", suffix), s.StartAngle);
    ini.write(Key("EndAngle", suffix), s.EndAngle);
    ini.write(Key("Area", suffix), s.Area);
    ini.write(Key("InnerNoiseArea", suffix), s.InnerNoiseArea);
    ini.write(Key("InnerNoiseAreaPercent", suffix), s.InnerNoiseAreaPercent);
    ini.write(Key("InnerArea", suffix), s.InnerArea);
    ini.write(Key("Intencity", suffix), s.Intencity);
    ini.write(Key("MidIntencity", suffix), s.MidIntencity);
    ini.write(Key("NormArea", suffix), s.NormArea);
    ini.write(Key("CoeffEntropy", suffix), s.CoeffEntropy);
    ini.write(Key("OuterFormCoeff", suffix), s.OuterFormCoeff);
    ini.write(Key("InnerContourLength", suffix), s.InnerContourLength);
    ini.write(Key("OuterContourLength", suffix), s.OuterContourLength);
    ini.write(Key("InnerContourRadius", suffix), s.InnerContourRadius);
    ini.write(Key("OuterContourRadius", suffix), s.OuterContourRadius);
    ini.write(Key("OuterContourArea", suffix), s.OuterContourArea);
    ini.write(Key("Energy", suffix), s.Energy);
    ini.write(Key("EnergyI", suffix), s.EnergyI);
    ini.write(Key("EnergyAbs", suffix), s.EnergyAbs);
    ini.write(Key("StartContourIndex", suffix), s.StartContourIndex);
    ini.write(Key("EndContourIndex", suffix), s.EndContourIndex);
}

void LoadFromIni(Sector &s, const CFastINI &ini, const char *section, const char *suffix)
{
    // Names longer than the record's fields are cut, never copied past them.
    copyName(s.Name, ini.readString(section, Key("Name", suffix), "", true));
    // Name has to be loaded before this line, since it is the fallback for files without a NameW
    // key.
    copyName(s.NameW, ini.readString(section, Key("NameW", suffix), s.Name, true));
    // A missing key sets the field to 0 instead of leaving the old value, so a reused record does
    // not carry over figures of an earlier sector. The read type follows the field: integer for
    // pixel counts and contour indexes, float for the rest.
    s.StartAngle = ini.readFloat(section, Key("StartAngle", suffix), 0);
    s.EndAngle = ini.readFloat(section, Key("EndAngle", suffix), 0);
    s.Area = ini.readInteger(section, Key("Area", suffix), 0);
    s.InnerNoiseArea = ini.readInteger(section, Key("InnerNoiseArea", suffix), 0);
    s.InnerNoiseAreaPercent = ini.readFloat(section, Key("InnerNoiseAreaPercent", suffix), 0);
    s.InnerArea = ini.readInteger(section, Key("InnerArea", suffix), 0);
    s.Intencity = ini.readInteger(section, Key("Intencity", suffix), 0);
    s.MidIntencity = ini.readFloat(section, Key("MidIntencity", suffix), 0);
    s.NormArea = ini.readFloat(section, Key("NormArea", suffix), 0);
    s.CoeffEntropy = ini.readFloat(section, Key("CoeffEntropy", suffix), 0);
    s.OuterFormCoeff = ini.readFloat(section, Key("OuterFormCoeff", suffix), 0);
    s.InnerContourLength = ini.readFloat(section, Key("InnerContourLength", suffix), 0);
    s.OuterContourLength = ini.readFloat(section, Key("OuterContourLength", suffix), 0);
    s.InnerContourRadius = ini.readFloat(section, Key("InnerContourRadius", suffix), 0);
    s.OuterContourRadius = ini.readFloat(section, Key("OuterContourRadius", suffix), 0);
    s.OuterContourArea = ini.readInteger(section, Key("OuterContourArea", suffix), 0);
    s.Energy = ini.readFloat(section, Key("Energy", suffix), 0);
    s.EnergyI = ini.readFloat(section, Key("EnergyI", suffix), 0);
    s.EnergyAbs = ini.readFloat(section, Key("EnergyAbs", suffix), 0);
    s.StartContourIndex = ini.readInteger(section, Key("StartContourIndex", suffix), 0);
    s.EndContourIndex = ini.readInteger(section, Key("EndContourIndex", suffix), 0);
}

bool saveToConfigFile(const CalcParams &r, const QString &path)
{
    // The second argument is false where a file is written and true where one is read.
    CFastINI ini(path, false);
    if (!ini.isOpen())
        return false;
    ini.beginSection("common");
    ini.write("Intensity", r.Intensity);
    ini.write("MidIntensity", r.MidIntensity);
    ini.write("Energy", r.Energy);
    ini.write("Area", r.Area);
    ini.write("RemovedArea", r.RemovedArea);
    ini.write("InnerNoiseArea", r.InnerNoiseArea);
    ini.write("InnerNoiseAreaPercent", r.InnerNoiseAreaPercent);
    ini.write("SumX", r.SumX);
    ini.write("SumY", r.SumY);
    ini.write("Finger", r.Finger);
    ini.write("CoeffEntropy", r.CoeffEntropy);
    ini.write("InnerArea", r.InnerArea);
    ini.write("NormArea", r.NormArea);

    ini.beginSection("contour");
    ini.write("MaxDistance", r.MaxDistance);
    ini.write("CountourSize", r.CountourSize);
    ini.write("InnerContourLength", r.InnerContourLength);
    ini.write("OuterContourLength", r.OuterContourLength);
    ini.write("InnerContourRadius", r.InnerContourRadius);
    ini.write("OuterContourRadius", r.OuterContourRadius);
    ini.write("OuterContourArea", r.OuterContourArea);
    ini.write("OuterFormCoeff", r.OuterFormCoeff);
    // The size above is written as it stands, but the arrays are limited to what the record holds;
    // a negative size gives 0 and no arrays at all. The loader applies the same limits to the
    // stored size.
    const int n = std::clamp(r.CountourSize, 0, CalcParams::ContourPoints);
    if (n > 0) {
        ContourArrays a;
        a.pack(r, n);
        int *inner = a.inner, *outer = a.outer, *dist = a.dist;
        double *angle = a.angle;
        // The length counts array elements, not points: 5 points make 10 integers in each of the
        // three pair arrays and 5 angles.
        ini.writeArray("inner", inner, 2ul * unsigned(n));
        ini.writeArray("outer", outer, 2ul * unsigned(n));
        ini.writeArray("dist", dist, 2ul * unsigned(n));
        ini.writeArray("angle", angle, unsigned(n));
    }

    ini.beginSection("ellipse");
    ini.write("CX", r.CX);
    ini.write("CY", r.CY);
    ini.write("AxisA", r.AxisA);
    ini.write("AxisB", r.AxisB);
    ini.write("Theta", r.Theta);

    ini.beginSection("spectrum");
    // Both arrays have a fixed length of 256, so no size is stored; the loader relies on the same
    // number.
    ini.writeArray("spectrum", r.spectrum.data(), 256);
    ini.writeArray("filtered", r.filtered.data(), 256);

    ini.beginSection("sectors");
    char suffix[32];
    // The suffix is the position in the list: the area of sector 2 is stored as "Area2", and that
    // of statistics sector 2 as "AreaStat2". Without "Stat" the two lists would write the same
    // keys into this one section.
    for (int i = 0; i < r.sectors.count(); ++i) {
        std::snprintf(suffix, sizeof suffix, "%d", i);
        SaveToIni(r.sectors[std::size_t(i)], ini, suffix);
    }
    // These two entries have a word as suffix, giving keys such as "AreaSectorTop", which cannot
    // meet the numbered ones.
    SaveToIni(r.SectorTop, ini, "SectorTop");
    SaveToIni(r.SectorBottom, ini, "SectorBottom");
    for (int i = 0; i < r.statSectors.count(); ++i) {
        std::snprintf(suffix, sizeof suffix, "Stat%d", i);
        SaveToIni(r.statSectors[std::size_t(i)], ini, suffix);
    }

    ini.beginSection("stat");
    ini.write("VarS", r.VarS);
    ini.write("VarSCal", r.VarSCal);
    ini.write("VarI", r.VarI);
    ini.write("VarR", r.VarR);
    ini.write("Stress", r.Stress);
    return true;
}

void loadFromConfigFile(CalcParams &record, const QString &path)
{
    CFastINI ini(path, true);
    // Parsing must come before the reads. Its outcome is not checked here, because reads that find
    // nothing fall back to their defaults.
    ini.parse();
    loadFromConfigFile(record, ini);
}

void loadFromConfigFile(CalcParams &r, const CFastINI &ini)
{
    r.Intensity = ini.readInteger("common", "Intensity", 0);
    r.MidIntensity = ini.readFloat("common", "MidIntensity", 0);
    r.Energy = ini.readFloat("common", "Energy", 0);
    r.Area = ini.readInteger("common", "Area", 0);
    r.RemovedArea = ini.readInteger("common", "RemovedArea", 0);
    r.InnerNoiseArea = ini.readInteger("common", "InnerNoiseArea", 0);
    r.InnerNoiseAreaPercent = ini.readFloat("common", "InnerNoiseAreaPercent", 0);
    r.SumX = ini.readInteger("common", "SumX", 0);
    r.SumY = ini.readInteger("common", "SumY", 0);
    r.CoeffEntropy = ini.readFloat("common", "CoeffEntropy", 0);
    r.InnerArea = ini.readFloat("common", "InnerArea", 0);
    r.NormArea = ini.readFloat("common", "NormArea", 0);

    r.MaxDistance = ini.readInteger("contour", "MaxDistance", 0);
    // A file cannot ask for more points than the record holds.
    r.CountourSize = std::clamp(ini.readInteger("contour", "CountourSize", 0), 0, CalcParams::ContourPoints);
    r.InnerContourLength = ini.readFloat("contour", "InnerContourLength", 0);
    r.OuterContourLength = ini.readFloat("contour", "OuterContourLength", 0);
    r.InnerContourRadius = ini.readFloat("contour", "InnerContourRadius", 0);
    r.OuterContourRadius = ini.readFloat("contour", "OuterContourRadius", 0);
    r.OuterContourArea = ini.readInteger("contour", "OuterContourArea", 0);
    r.OuterFormCoeff = ini.readFloat("contour", "OuterFormCoeff", 0);
    // The clamped size is used from here on, so a stored size of -5 becomes 0 and skips the block,
    // leaving the record's contour points untouched.
    const int n = r.CountourSize;
    if (n > 0) {
        // Slots a short array does not reach keep the point's previous values.
        ContourArrays a;
        // Packing first also gives each slot in use a defined value; otherwise a short or missing
        // array would send uninitialized numbers into the contour below.
        a.pack(r, n);
        int *inner = a.inner, *outer = a.outer, *dist = a.dist;
        double *angle = a.angle;
        ini.readArray("contour", "inner", inner, 2ul * unsigned(n));
        ini.readArray("contour", "outer", outer, 2ul * unsigned(n));
        ini.readArray("contour", "dist", dist, 2ul * unsigned(n));
        ini.readArray("contour", "angle", angle, unsigned(n));
        // The reverse of pack(): the even slot goes to x or the inner distance, the odd one to y
        // or the outer distance. A change to the layout has to be made in both places.
        for (int i = 0; i < n; ++i) {
            CountourPoint &p = r.contour[i];
            p.innerX = inner[2 * i];
            p.innerY = inner[2 * i + 1];
            p.outerX = outer[2 * i];
            p.outerY = outer[2 * i + 1];
            p.innerDist = dist[2 * i];
            p.outerDist = dist[2 * i + 1];
            p.angle = angle[i];
        }
    }

    r.CX = ini.readFloat("ellipse", "CX", 0);
    r.CY = ini.readFloat("ellipse", "CY", 0);
    r.AxisA = ini.readFloat("ellipse", "AxisA", 0);
    r.AxisB = ini.readFloat("ellipse", "AxisB", 0);
    r.Theta = ini.readFloat("ellipse", "Theta", 0);
    // Read straight into the record, with no arrays in between, so both containers must already
    // hold at least 256 values.
    ini.readArray("spectrum", "spectrum", r.spectrum.data(), 256);
    ini.readArray("spectrum", "filtered", r.filtered.data(), 256);

    r.Finger = ini.readInteger("common", "Finger", 0);
    // The finger has to be set before the loops below ask for count(), so that the lists are
    // walked as they stand for the finger in the file and not for the one the record held before.
    r.sectors.setFinger(r.Finger);
    char suffix[32];
    for (int i = 0; i < r.sectors.count(); ++i) {
        // The suffixes must be built exactly as in saveToConfigFile, since they alone link an
        // entry in the file to its place in the list.
        std::snprintf(suffix, sizeof suffix, "%d", i);
        LoadFromIni(r.sectors[std::size_t(i)], ini, "sectors", suffix);
    }
    for (int i = 0; i < r.statSectors.count(); ++i) {
        std::snprintf(suffix, sizeof suffix, "Stat%d", i);
        LoadFromIni(r.statSectors[std::size_t(i)], ini, "sectors", suffix);
    }
    // These come last here but before the statistics sectors in the file; the order does not
    // matter, because each key is looked up by name.
    LoadFromIni(r.SectorTop, ini, "sectors", "SectorTop");
    LoadFromIni(r.SectorBottom, ini, "sectors", "SectorBottom");

    r.VarS = ini.readFloat("stat", "VarS", 0);
    r.VarSCal = ini.readFloat("stat", "VarSCal", 0);
    r.VarI = ini.readFloat("stat", "VarI", 0);
    r.VarR = ini.readFloat("stat", "VarR", 0);
    r.Stress = ini.readFloat("stat", "Stress", 0);
}

bool saveToConfig(const TCalibrationData &c, const QString &path)
{
    CFastINI ini(path, false);
    if (!ini.isOpen())
        return false;
    ini.beginSection("common");
    ini.write("MidIntensity", c.MidIntensity);
    ini.write("EnergyMultiplier", c.EnergyMultiplier);
    // The type is stored as its text form and turned back by setType() on loading, so the strings
    // of typeString() are part of the file format.
    ini.write("DeviceType", c.DeviceType.typeString(), false);
    ini.write("TestObjectArea", c.TestObjectArea);
    return true;
}

void loadFromConfig(TCalibrationData &calibration, const QString &path)
{
    CFastINI ini(path, true);
    ini.parse();
    loadFromConfig(calibration, ini);
}

void loadFromConfig(TCalibrationData &c, const CFastINI &ini)
{
    // Unlike the analysis record, a missing calibration key does not become 0: each field has a
    // fallback of its own. An empty or missing file therefore gives 130, -1 and 11070 for the
    // three numbers, whatever the record held before.
    c.MidIntensity = ini.readFloat("common", "MidIntensity", 130);
    c.EnergyMultiplier = ini.readFloat("common", "EnergyMultiplier", -1);
    // The fallback text goes through setType() like a stored one, so the type is set again on each
    // load.
    c.DeviceType.setType(ini.readString("common", "DeviceType", "LUMETRA", false));
    c.TestObjectArea = ini.readFloat("common", "TestObjectArea", 11070);
}
