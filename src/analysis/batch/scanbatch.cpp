/*
 * Runs a whole scan in two stages that communicate through files in one folder. The first brings
 * each finger picture into the folder and has fingerCalc analyse it; the second runs energyCalc
 * and then paramCalc on the outcome. That order matters, since paramCalc looks for the organs.ini
 * and diagram.ini whose paths energyCalc is given. The first failure ends the run with ok false
 * and an error text, and leaves the files made so far in place.
 */
#include "scanbatch.h"

#include "analysisfiles.h"
#include "batchcalc.h"
#include "calcparams.h"
#include "projectionmaps.h"
#include "scansummary.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <exception>
#include <memory>

namespace {

// Names looked up after a scan to fill FullScanResult::files. They have to match the names passed
// to energyCalc and paramCalc, and a new result file is not reported until it is added here.
const char *const resultFiles[] = {
    "chakras.ini",  "diagram.ini",     "organs.ini",      "lifestyle.ini", "enneagram.ini",
    "efield_r.png", "efield_r_bw.png", "efield_r.ini",    "efield_f.png",  "efield_f_bw.png",
    "efield_f.ini", "efield_l.png",    "efield_l_bw.png", "efield_l.ini",  "params.ini",
};

// Takes the result filled so far, so the finger codes already collected survive a failure.
FullScanResult failed(FullScanResult result, const QString &error)
{
    result.ok = false;
    result.error = error;
    return result;
}

} // namespace

FullScanResult ScanBatch::computeFullScan(const FullScanRequest &request)
{
    FullScanResult result;
    const QDir dir(request.outputFolder);
    if (request.outputFolder.isEmpty() || !dir.exists())
        return failed(result, QStringLiteral("output folder does not exist"));

    const QString calibrationPath = dir.filePath(QStringLiteral("calibration.ini"));
    if (!saveToConfig(request.calibration, calibrationPath))
        return failed(result, QStringLiteral("cannot write the calibration file"));

    for (int j = 0; j < 10; ++j) {
        const QString name = QString::fromLatin1(FingerNames[j]);
        const QString picture = dir.filePath(name + QStringLiteral(".png"));
        const QString source = request.picturePaths[std::size_t(j)];
        // A picture already in place must be skipped: the remove below would delete the source
        // itself. For others the remove is needed because QFile::copy does not overwrite.
        if (QFileInfo(source).absoluteFilePath() != QFileInfo(picture).absoluteFilePath()) {
            QFile::remove(picture);
            if (!QFile::copy(source, picture))
                return failed(result, QStringLiteral("cannot read finger picture %1").arg(name));
        }
        // Kept in a local because fingerCalc gets a pointer into it.
        const QByteArray ellipse = request.ellipses[std::size_t(j)].toLatin1();
        auto params = std::make_unique<CalcParams>(j);
        const int code = fingerCalc(picture, j, dir.filePath(name + QStringLiteral(".ini")), calibrationPath,
                                    ellipse.isEmpty() ? nullptr : ellipse.constData(), *params);
        // Only negative codes end the scan; 0 and the positive codes are stored for the caller.
        if (code < 0)
            return failed(result, QStringLiteral("finger picture %1 is not a readable picture").arg(name));
        result.fingerResults[std::size_t(j)] = code;
    }
    FullScanResult scan = computeScanResults(request.outputFolder, calibrationPath);
    // computeScanResults starts from a fresh result, so the finger codes are carried over, also
    // when it failed.
    scan.fingerResults = result.fingerResults;
    return scan;
}

FullScanResult ScanBatch::computeScanResults(const QString &folder, const QString &calibrationPath)
{
    FullScanResult result;
    const ProjectionMaps &maps = ProjectionMaps::builtIn();
    if (!maps.isValid())
        return failed(result, QStringLiteral("the built-in projection maps are damaged"));
    const QDir dir(folder);
    // The trailing slash is required: paramCalc appends names directly, as in base + "R1" +
    // ".ini".
    const QString base = dir.absolutePath() + QLatin1Char('/');
    auto path = [&dir](const char *name) { return dir.filePath(QString::fromLatin1(name)); };
    try {
        if (!energyCalc(base, calibrationPath, path("chakras.ini"), path("diagram.ini"), maps.maps(),
                        path("efield_%s"), path("organs.ini"), path("lifestyle.ini"), path("enneagram.ini")))
            return failed(result, QStringLiteral("a finger analysis file or picture is missing"));
        if (!paramCalc(base, path("params.ini"), true, calibrationPath))
            return failed(result, QStringLiteral("a finger analysis file is missing"));
    } catch (const std::exception &e) {
        // Analysis files whose sector lists do not match the finger tables.
        return failed(
            result,
            QStringLiteral("inconsistent finger analysis files: %1").arg(QString::fromUtf8(e.what())));
    }
    for (const char *name : resultFiles)
        if (QFile::exists(path(name)))
            result.files << QString::fromLatin1(name);
    result.ok = true;
    return result;
}
