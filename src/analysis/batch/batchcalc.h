#pragma once

// Entry points of the file-based batch layer: one finger picture into its analysis file (fingerCalc),
// and the ten analysis files (and pictures) of a full scan into the scan-level result files
// (energyCalc). All paths are complete; the layer creates no folders.

#include <QString>

struct CalcParams;

// Finger file names in finger-number order (0-4 right hand from the thumb, 5-9 left hand).
extern const char *const FingerNames[10];

// Result of fingerCalc.
enum FingerCalcResult
{
    FingerCalcUnreadable = -1, // picture cannot be read; nothing written
    FingerCalcOk = 0,
    FingerCalcEllipseReplaced = 1,
    FingerCalcContourGap = 2, // inner to outer contour distance above 60 pixels
    FingerCalcAtBorder = 3, // outer contour reaches the picture's border
};

// ellipseText: null to fit the ellipse, else five numbers (CX, CY, AxisA, AxisB, Theta) joined by a
// one-character separator. calibrationPath empty: no calibrated energies. params must be a fresh record.
int fingerCalc(const QString &picturePath, int finger, const QString &iniPath, const QString &calibrationPath,
               const char *ellipseText, CalcParams &params);

// Empty output paths skip that output; the projection needs both map and output templates ("%s" becomes
// "r", "f", "l"). Returns false, writing nothing, when a finger file (or, with the projection, a picture)
// is missing. A finger file whose sector lists do not fit the organ tables throws std::out_of_range.
bool energyCalc(const QString &basePath, const QString &calibrationPath, const QString &chakraPath,
                const QString &diagramPath, const QString &energyMapPath, const QString &energyOutPath,
                const QString &organsPath, const QString &lifestylePath, const QString &enneagramPath);
// The same with the three projection maps in memory (right, front, left; null maps skip the projection).
bool energyCalc(const QString &basePath, const QString &calibrationPath, const QString &chakraPath,
                const QString &diagramPath, const unsigned char *const maps[3], const QString &energyOutPath,
                const QString &organsPath, const QString &lifestylePath, const QString &enneagramPath);
