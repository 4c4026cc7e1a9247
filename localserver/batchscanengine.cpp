/*
 * Runs finger analyses and whole-scan calculations through files. Each call makes a temporary
 * folder, writes the calibration and the pictures there, lets the batch functions leave their
 * results beside them and reads those back into ScanNode trees. The raw INI bytes that
 * analyseFinger returns can come back later in the images given to calculate, which then skips the
 * ten finger analyses of a full scan. File names are the link between the steps, so a name written
 * in one place must match the one read in another. The folder goes when its QTemporaryDir does, so
 * results must be read before returning.
 */
#include "batchscanengine.h"

#include "adddata.h"
#include "analysisfiles.h"
#include "batchcalc.h"
#include "calcparams.h"
#include "scanbatch.h"
#include "scansummary.h"
#include "tcalibrationdata.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

namespace {

// 64 << 20 is 67108864 bytes. readIni refuses a larger file, while readFile returns no more than
// this much of it.
constexpr qint64 kMaxIniBytes = 64 << 20;

TCalibrationData toBatch(const ScanCalibration &calibration)
{
    TCalibrationData data;
    data.MidIntensity = calibration.midIntensity;
    data.EnergyMultiplier = calibration.energyMultiplier;
    data.TestObjectArea = calibration.testObjectArea;
    const QByteArray type = calibration.deviceType.toLatin1();
    // A calibration that names no device type is passed on as plain LUMETRA instead of an empty
    // type.
    data.DeviceType.setType(type.isEmpty() ? "LUMETRA" : type.constData());
    return data;
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // QFile keeps a small file in its buffer: a full disk shows only when the buffer is written
    // out, and a file cut short there would read as an unreadable picture.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush())
        return false;
    file.close();
    // The error is read after closing, so a failure reported by the close itself counts as well.
    return file.error() == QFileDevice::NoError;
}

// An empty file and one that cannot be opened look the same to the caller: both give an empty
// array, which calculate takes as a missing picture.
QByteArray readFile(const QString &path)
{
    // A read of the largest size allowed would reserve all of it first, whatever the file holds.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.read(qMin(file.size(), kMaxIniBytes)) : QByteArray();
}

// The batch layer reads a custom ellipse with any one-character separator.
QByteArray batchEllipse(const QString &ellipseText)
{
    // 1|2|3|4|5 becomes 1;2;3;4;5. An empty text stays empty, which analyse turns into a null
    // pointer for fingerCalc.
    return ellipseText.isEmpty() ? QByteArray() : ellipseText.toLatin1().replace('|', ';');
}

// A finger node: the analysis file's sections, the picture and the device state.
bool fingerNode(const QString &iniPath, const FingerImage &image, const QString &name, ScanNode *node)
{
    *node = ScanNode(name);
    if (!BatchScanEngine::readIni(iniPath, node))
        return false;
    node->setValue(QStringLiteral("picture"), QString::fromLatin1(image.png.toBase64()));
    // The device state is parsed from the posted text and not from the analysis file, so it is
    // there even though the analysis knows nothing of it.
    node->addChild(AddData::deviceNode(image.adddata));
    return true;
}

// The picture could not be written into the work folder: nothing is known of it.
constexpr int kPictureNotWritten = -2;

// Runs the finger analysis of one picture in folder as <name>.png / <name>.ini.
int analyse(const QDir &folder, const QString &name, const FingerImage &image, const QString &calibrationPath)
{
    const QString picture = folder.filePath(name + QStringLiteral(".png"));
    // kPictureNotWritten is negative, so a caller that just tests for a code below zero, as
    // calculate does, treats it as a failure too.
    if (!writeFile(picture, image.png))
        return kPictureNotWritten;
    // fingerCalc gets a bare pointer into these bytes, so they are held in a local that outlives
    // the call.
    const QByteArray ellipse = batchEllipse(image.ellipseText);
    auto params = std::make_unique<CalcParams>(image.finger);
    return fingerCalc(picture, image.finger, folder.filePath(name + QStringLiteral(".ini")), calibrationPath,
                      ellipse.isEmpty() ? nullptr : ellipse.constData(), *params);
}

// The finger analyses made when the pictures were posted are what the full calculation would make
// again (same picture, finger, ellipse and calibration), so they go straight into the work folder
// as the scan-level calculation expects them. False (nothing reused) when any is missing or was
// made under another calibration.
bool reuseAnalyses(const FingerImage *const (&byFinger)[10], const ScanCalibration &calibration,
                   const QString &folderPath)
{
    const QString key = calibration.key();
    // All ten fingers are checked before the first file is written. One finger without analysis
    // bytes, or with another key, rules out the whole set; there is no reuse of a part of it.
    for (int f = 0; f < 10; ++f) {
        if (!byFinger[f] || byFinger[f]->analysis.isEmpty() || byFinger[f]->analysisCalibration != key)
            return false;
    }
    const QDir folder(folderPath);
    // A failed write returns false like an unfit analysis, and calculate then makes the full
    // calculation in the same folder.
    if (!saveToConfig(toBatch(calibration), folder.filePath(QStringLiteral("calibration.ini"))))
        return false;
    for (int f = 0; f < 10; ++f) {
        const QString name = QString::fromLatin1(FingerNames[f]);
        if (!writeFile(folder.filePath(name + QStringLiteral(".png")), byFinger[f]->png)
            || !writeFile(folder.filePath(name + QStringLiteral(".ini")), byFinger[f]->analysis))
            return false;
    }
    return true;
}

// A file that cannot be read leaves the node without sections; the scan does not fail for it.
ScanNode calibrationNode(const QString &path)
{
    ScanNode node(QStringLiteral("calibration"));
    BatchScanEngine::readIni(path, &node);
    return node;
}

} // namespace

bool BatchScanEngine::readIni(const QString &path, ScanNode *parent)
{
    QFile file(path);
    // The size is checked before readAll, so an oversized file is refused without being loaded.
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxIniBytes)
        return false;
    const QByteArray text = file.readAll();
    ScanNode *section = nullptr;
    for (const QByteArray &raw : text.split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')) || line.startsWith(QLatin1Char('#')))
            continue;
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            // The pointer leads into parent and is renewed at each header, so it is not used again
            // after a further child has been added.
            section = &parent->child(line.mid(1, line.size() - 2).trimmed());
            continue;
        }
        const int eq = line.indexOf(QLatin1Char('='));
        // Drops a line with no equals sign, one with nothing before it, and a key that stands
        // ahead of the first section header.
        if (eq <= 0 || !section)
            continue;
        // The first equals sign does the splitting, so name = "a=b" gives the key name and the
        // value a=b. The length test leaves a lone quote as it is, since that one character both
        // starts and ends the value.
        QString value = line.mid(eq + 1).trimmed();
        if (value.size() >= 2 && value.startsWith(QLatin1Char('"')) && value.endsWith(QLatin1Char('"')))
            value = value.mid(1, value.size() - 2);
        section->setValue(line.left(eq).trimmed(), value);
    }
    return true;
}

FingerAnalysis BatchScanEngine::analyseFinger(const FingerImage &image, const ScanCalibration &calibration)
{
    FingerAnalysis result;
    // Only a picture the analysis cannot read is unreadable; a work folder or file the engine
    // cannot make is its own failure.
    result.failed = true;
    QTemporaryDir work;
    if (!work.isValid())
        return result;
    const QDir folder(work.path());
    const QString calibrationPath = folder.filePath(QStringLiteral("calibration.ini"));
    if (!saveToConfig(toBatch(calibration), calibrationPath))
        return result;
    // The clamp guards the table lookup alone: the name labels the work files and the node, while
    // analyse still gets image.finger as it was passed.
    const QString name = QString::fromLatin1(FingerNames[qBound(0, image.finger, 9)]);
    const int code = analyse(folder, name, image, calibrationPath);
    if (code == FingerCalcUnreadable) {
        result.failed = false;
        return result; // code 4: unreadable
    }
    // Here failed is still true, so a negative code or a missing analysis file is reported as the
    // engine's failure and not as an unreadable picture.
    if (code < 0 || !fingerNode(folder.filePath(name + QStringLiteral(".ini")), image, name, &result.node))
        return result;
    result.failed = false;
    result.code = code;
    // The bytes are kept beside the parsed node because reuseAnalyses writes them back as the
    // finger's INI file when the whole scan is calculated.
    result.analysis = readFile(folder.filePath(name + QStringLiteral(".ini")));
    // Without an ellipse section the five figures keep their starting values; text that is not a
    // number reads as 0.
    if (const ScanNode *ellipse = result.node.findChild(QStringLiteral("ellipse"))) {
        result.cx = ellipse->value(QStringLiteral("CX")).toDouble();
        result.cy = ellipse->value(QStringLiteral("CY")).toDouble();
        result.axisA = ellipse->value(QStringLiteral("AxisA")).toDouble();
        result.axisB = ellipse->value(QStringLiteral("AxisB")).toDouble();
        result.theta = ellipse->value(QStringLiteral("Theta")).toDouble();
    }
    return result;
}

// Handles the kinds 2 (ten fingers), 4 (two fingers) and 8 (a list of images). The stored finger
// nodes are left unnamed because the nodes are built again from the analysis files. Each return of
// false sets error, but section may be partly filled by then and should be dropped.
bool BatchScanEngine::calculate(int exptype, const QVector<FingerImage> &images, const QVector<ScanNode> &,
                                const ScanCalibration &calibration, ScanNode *section, QString *error)
{
    QTemporaryDir work;
    if (!work.isValid()) {
        *error = QStringLiteral("no work folder");
        return false;
    }
    const QDir folder(work.path());
    const QString calibrationPath = folder.filePath(QStringLiteral("calibration.ini"));

    // This branch comes before the calibration file is written below: reuseAnalyses writes that
    // file itself, and computeFullScan takes the calibration in its request.
    if (exptype == 2) {
        FullScanRequest request;
        request.calibration = toBatch(calibration);
        request.outputFolder = work.path();
        const FingerImage *byFinger[10] = {};
        for (const FingerImage &image : images) {
            // Of two images with the same finger the later one stays. A finger out of range is
            // passed over here, and a gap left in the table is reported by the next loop.
            if (image.finger >= 0 && image.finger < 10)
                byFinger[image.finger] = &image;
        }
        for (int f = 0; f < 10; ++f) {
            if (!byFinger[f]) {
                *error = QStringLiteral("finger %1 is missing").arg(f);
                return false;
            }
            // The in_ prefix keeps these inputs apart from the pictures that reuseAnalyses writes
            // into the same folder under the finger names.
            request.picturePaths[std::size_t(f)] = folder.filePath(QStringLiteral("in_%1.png").arg(f));
            request.ellipses[std::size_t(f)] = QString::fromLatin1(batchEllipse(byFinger[f]->ellipseText));
            if (!writeFile(request.picturePaths[std::size_t(f)], byFinger[f]->png)) {
                *error = QStringLiteral("cannot write a picture");
                return false;
            }
        }
        // The code below reads the same file names whichever of the two calculations ran.
        const FullScanResult result = reuseAnalyses(byFinger, calibration, work.path())
            ? ScanBatch::computeScanResults(work.path(), calibrationPath)
            : ScanBatch::computeFullScan(request);
        if (!result.ok) {
            *error = result.error;
            return false;
        }
        *section = ScanNode(QStringLiteral("energy"));
        ScanNode &fingers = section->child(QStringLiteral("fingers"));
        for (const char *name : { "L1", "R1", "L2", "R2", "L3", "R3", "L4", "R4", "L5", "R5" }) {
            // Turns a name into an index of byFinger: R1 gives 0 + 0 = 0, R4 gives 0 + 3 = 3 and
            // L5 gives 5 + 4 = 9. The entry is not null, because the loop above returned at the
            // first gap.
            const int f = (name[0] == 'R' ? 0 : 5) + (name[1] - '1');
            ScanNode node;
            if (!fingerNode(folder.filePath(QString::fromLatin1(name) + QStringLiteral(".ini")), *byFinger[f],
                            QString::fromLatin1(name), &node)) {
                *error = QStringLiteral("finger file %1 is missing").arg(QString::fromLatin1(name));
                return false;
            }
            fingers.addChild(std::move(node));
        }
        section->addChild(calibrationNode(calibrationPath));
        for (const char *name : { "params", "chakras", "diagram", "organs", "lifestyle", "enneagram" }) {
            ScanNode &node = section->child(QString::fromLatin1(name));
            if (!readIni(folder.filePath(QString::fromLatin1(name) + QStringLiteral(".ini")), &node)) {
                *error = QStringLiteral("result file %1 is missing").arg(QString::fromLatin1(name));
                return false;
            }
        }
        ScanNode &efield = section->child(QStringLiteral("efield"));
        // For the view l, efield_l.ini and efield_l.png fill the child efieldl.
        for (const char *view : { "l", "f", "r" }) {
            const QString base = folder.filePath(QStringLiteral("efield_") + QString::fromLatin1(view));
            ScanNode &node = efield.child(QStringLiteral("efield") + QString::fromLatin1(view));
            const QByteArray picture = readFile(base + QStringLiteral(".png"));
            if (!readIni(base + QStringLiteral(".ini"), &node) || picture.isEmpty()) {
                *error = QStringLiteral("energy field %1 is missing").arg(QString::fromLatin1(view));
                return false;
            }
            node.setValue(QStringLiteral("picture"), QString::fromLatin1(picture.toBase64()));
            const QByteArray bw = readFile(base + QStringLiteral("_bw.png"));
            // The _bw picture is optional: without it the view has no picturebw value, whereas a
            // missing INI file or main picture fails the scan.
            if (!bw.isEmpty())
                node.setValue(QStringLiteral("picturebw"), QString::fromLatin1(bw.toBase64()));
        }
        return true;
    }

    if (!saveToConfig(toBatch(calibration), calibrationPath)) {
        *error = QStringLiteral("cannot write the calibration file");
        return false;
    }
    if (exptype == 4) {
        *section = ScanNode(QStringLiteral("params"));
        for (const FingerImage &image : images) {
            // Finger 8 is the left one and whatever else comes is taken as the right, so the
            // caller must pass one image of 8 and one of 3, as CaptureMethods::isComplete demands.
            // Two images of one side would overwrite each other's files.
            const bool left = image.finger == 8;
            const QString name = left ? QStringLiteral("L") : QStringLiteral("R");
            ScanNode node;
            if (analyse(folder, name, image, calibrationPath) < 0
                || !fingerNode(folder.filePath(name + QStringLiteral(".ini")), image,
                               left ? QStringLiteral("fingerL") : QStringLiteral("fingerR"), &node)) {
                *error = QStringLiteral("a finger picture is unreadable");
                return false;
            }
            section->child(QStringLiteral("fingers")).addChild(std::move(node));
        }
        const QString paramsPath = folder.filePath(QStringLiteral("params.ini"));
        // No finger is passed in, just the folder, so both analyses must have been written before
        // this call. absolutePath gives no slash at the end of the work folder's path, hence the
        // added one.
        if (!paramCalc(folder.absolutePath() + QLatin1Char('/'), paramsPath, false, calibrationPath)
            || !readIni(paramsPath, section)) {
            *error = QStringLiteral("the stress figures could not be computed");
            return false;
        }
        section->addChild(calibrationNode(calibrationPath));
        return true;
    }
    if (exptype == 8) {
        *section = ScanNode(QStringLiteral("fingerlist"));
        ScanNode &fingers = section->child(QStringLiteral("fingers"));
        for (const FingerImage &image : images) {
            // Files and nodes are named by slot and not by finger, because a list may hold several
            // images of one finger. Slot 12 gives finger12.
            const QString name = QStringLiteral("finger%1").arg(image.slot);
            ScanNode node;
            if (analyse(folder, name, image, calibrationPath) < 0
                || !fingerNode(folder.filePath(name + QStringLiteral(".ini")), image, name, &node)) {
                *error = QStringLiteral("a finger picture is unreadable");
                return false;
            }
            fingers.addChild(std::move(node));
        }
        // A list has no scan-level step: its section is made of the finger nodes and the
        // calibration.
        section->addChild(calibrationNode(calibrationPath));
        return true;
    }
    *error = QStringLiteral("kind %1 is not calculated").arg(exptype);
    return false;
}
