// Arbitrary bytes into the analysis INI reader (from memory and from a file) and into the loaders of the
// per-finger analysis file and the calibration file; the loaded record then feeds the projection tables,
// which index by the file's contour angles and spectrum.

#include "analysisfiles.h"
#include "calcparams.h"
#include "cfastini.h"
#include "energyprojection.h"
#include "tcalibrationdata.h"

#include <QString>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdio>
#include <memory>

namespace {

const QString &scratchFile()
{
    static QTemporaryDir dir;
    static const QString path = dir.filePath(QStringLiteral("analysis.ini"));
    return path;
}

void readEverything(const CFastINI &ini)
{
    const CSectionList &sections = ini.sections();
    for (int s = 0; s < sections.count(); ++s) {
        const CSectionEntry *section = sections.at(s);
        for (int k = 0; k < section->keys->count(); ++k) {
            const char *key = section->keys->at(k)->name.get();
            int ints[8];
            double doubles[8];
            ini.readInteger(section->name.get(), key, 0);
            ini.readFloat(section->name.get(), key, 0);
            ini.readArray(section->name.get(), key, ints, 8);
            ini.readArray(section->name.get(), key, doubles, 8);
            ini.readString(section->name.get(), key, "", true);
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    {
        CFastINI memory(QString(), true);
        memory.parseBuffer(reinterpret_cast<const char *>(data), size);
        readEverything(memory);
    }

    FILE *file = std::fopen(scratchFile().toUtf8().constData(), "wb");
    if (!file)
        return 0;
    std::fwrite(data, 1, size, file);
    std::fclose(file);

    auto record = std::make_unique<CalcParams>(0);
    loadFromConfigFile(*record, scratchFile());
    TCalibrationData calibration;
    loadFromConfig(calibration, scratchFile());

    CalcParams *records[10] = { record.get() };
    auto tables = std::make_unique<AuraTables>();
    createAuraEnergyPalette(record.get(), 0, *tables);
    genAuraDistances(records, *tables);
    auraRotation(record->Theta);
    return 0;
}
