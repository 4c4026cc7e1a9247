/*
 * Fills the figures of one finger sector from either of two sources and supplies their captions.
 * For a scan file, load() reads flat keys made of figure name, prefix and index; for a live
 * analysis it copies the fields of a Sector. Both end in setName(), which emits the only change
 * signal sent here. The name is translated once, at load time, while the captions are translated
 * on every call and so follow a language switch without a reload.
 */
#include "fingersector.h"

#include "kvxnode.h"
#include "sector.h"

#include <QCoreApplication>

FingerSector::FingerSector(QObject *parent)
    : QObject(parent)
{
}

// Takes the Area key as the sign that a sector is stored at this index. With prefix "X" and index
// 3 the key is "AreaX3". A null node counts as no sector.
bool FingerSector::exists(const KVXNode *sectors, int index, const QString &prefix)
{
    return sectors && sectors->value(QStringLiteral("Area") + prefix + QString::number(index));
}

void FingerSector::setName(const QString &name)
{
    if (m_name == name)
        return;
    m_name = name;
    emit nameChanged();
}

// A null node leaves the sector as it was. Otherwise every figure is overwritten, and a missing
// key gives its default, so nothing from an earlier load remains.
void FingerSector::load(const KVXNode *sectors, int index, bool femaleNames, const QString &prefix)
{
    if (!sectors)
        return;
    // Shared by all keys below: an empty prefix and index 2 give "StartAngle2", "Area2" and so on.
    const QString suffix = prefix + QString::number(index);
    m_startAngle = sectors->doubleValue(QStringLiteral("StartAngle") + suffix, 0);
    m_endAngle = sectors->doubleValue(QStringLiteral("EndAngle") + suffix, 0);
    m_area = sectors->intValue(QStringLiteral("Area") + suffix, 0);
    m_innerArea = sectors->intValue(QStringLiteral("InnerArea") + suffix, 0);
    m_innerNoiseArea = sectors->intValue(QStringLiteral("InnerNoiseArea") + suffix, 0);
    m_innerNoiseAreaPercent = sectors->doubleValue(QStringLiteral("InnerNoiseAreaPercent") + suffix, 0);
    // "Intencity" is the spelling of the stored key; correcting it here would silently turn the
    // figure into 0. This line must also come before the absolute energy, whose default uses it:
    // an intensity of 500000 gives 500000 * 4e-6 = 2.
    m_intensity = sectors->intValue(QStringLiteral("Intencity") + suffix, 0);
    m_midIntensity = sectors->doubleValue(QStringLiteral("MidIntencity") + suffix, 0);
    m_normArea = sectors->doubleValue(QStringLiteral("NormArea") + suffix, 0);
    m_coeffEntropy = sectors->doubleValue(QStringLiteral("CoeffEntropy") + suffix, 0);
    m_outerFormCoeff = sectors->doubleValue(QStringLiteral("OuterFormCoeff") + suffix, 0);
    m_innerContourLength = sectors->doubleValue(QStringLiteral("InnerContourLength") + suffix, 0);
    m_outerContourLength = sectors->doubleValue(QStringLiteral("OuterContourLength") + suffix, 0);
    m_outerContourArea = sectors->intValue(QStringLiteral("OuterContourArea") + suffix, 0);
    m_innerContourRadius = sectors->doubleValue(QStringLiteral("InnerContourRadius") + suffix, 0);
    m_outerContourRadius = sectors->doubleValue(QStringLiteral("OuterContourRadius") + suffix, 0);
    m_energy = sectors->doubleValue(QStringLiteral("Energy") + suffix, 0);
    m_energyI = sectors->doubleValue(QStringLiteral("EnergyI") + suffix, 0);
    // Missing contour indexes also read as 0 and cannot be told apart from stored zeros.
    m_startContourIndex = sectors->intValue(QStringLiteral("StartContourIndex") + suffix, 0);
    m_endContourIndex = sectors->intValue(QStringLiteral("EndContourIndex") + suffix, 0);
    // An old file may lack the absolute energy; it follows from the intensity like the finger's.
    m_energyAbs = sectors->doubleValue(QStringLiteral("EnergyAbs") + suffix, m_intensity * 4e-6);
    // The last argument is the fallback name, the position counted from one: index 0 becomes "1".
    const QString name
        = sectors->stringValueAlt(QStringLiteral("Name") + suffix, QStringLiteral("NameW") + suffix,
                                  femaleNames, QString::number(index + 1));
    // The stored name serves as the source text of the translation. A name without a translation,
    // such as the number fallback, comes back unchanged.
    setName(QCoreApplication::translate("Finger names", name.toUtf8().constData()));
}

// Copies the figures as they are, without defaults. Unlike the file variant, it takes the absolute
// energy from the record rather than deriving it from the intensity.
void FingerSector::load(const Sector &sector)
{
    m_startAngle = sector.StartAngle;
    m_endAngle = sector.EndAngle;
    m_area = sector.Area;
    m_innerArea = sector.InnerArea;
    m_innerNoiseArea = sector.InnerNoiseArea;
    m_innerNoiseAreaPercent = sector.InnerNoiseAreaPercent;
    m_intensity = sector.Intencity;
    m_midIntensity = sector.MidIntencity;
    m_normArea = sector.NormArea;
    m_coeffEntropy = sector.CoeffEntropy;
    m_outerFormCoeff = sector.OuterFormCoeff;
    m_innerContourLength = sector.InnerContourLength;
    m_outerContourLength = sector.OuterContourLength;
    m_outerContourArea = sector.OuterContourArea;
    m_innerContourRadius = sector.InnerContourRadius;
    m_outerContourRadius = sector.OuterContourRadius;
    m_energy = sector.Energy;
    m_energyI = sector.EnergyI;
    m_energyAbs = sector.EnergyAbs;
    m_startContourIndex = sector.StartContourIndex;
    m_endContourIndex = sector.EndContourIndex;
    // The male name is also the only one when a sector set has no female form.
    const QByteArray name(sector.Name, int(qstrnlen(sector.Name, sizeof(sector.Name))));
    // The length above stops at the first zero byte or at the end of the array, so a name that
    // fills the array is not read past its end. QByteArray then adds the terminator that
    // translate() needs.
    setName(QCoreApplication::translate("Finger names", name.constData()));
}

// Here and in the captions below, context and text are literals so that Qt's lupdate tool can
// collect them. Together they form the lookup key, so changing either one loses the existing
// translation.
QString FingerSector::nameDescription() const
{
    return QCoreApplication::translate("FingerSector", "Name");
}

QString FingerSector::startAngleDescription() const
{
    return QCoreApplication::translate("FingerSector", "Start angle");
}

QString FingerSector::endAngleDescription() const
{
    return QCoreApplication::translate("FingerSector", "End angle");
}

QString FingerSector::areaDescription() const
{
    return QCoreApplication::translate("FingerSector", "Area");
}

QString FingerSector::areaCDescription() const
{
    return QCoreApplication::translate("FingerSector", "Area (C)");
}

QString FingerSector::innerAreaDescription() const
{
    return QCoreApplication::translate("FingerSector", "Inner area");
}

QString FingerSector::innerNoiseAreaDescription() const
{
    return QCoreApplication::translate("FingerSector", "Inner noise");
}

// The percent sign is plain text to translate(), which would replace only "%n", and only when
// given a count.
QString FingerSector::innerNoiseAreaPercentDescription() const
{
    return QCoreApplication::translate("FingerSector", "Inner noise (%)");
}

QString FingerSector::intensityDescription() const
{
    return QCoreApplication::translate("FingerSector", "Intensity");
}

// The one caption here that is empty, although both load() variants fill the figure itself.
QString FingerSector::midIntensityDescription() const
{
    return QString();
}

QString FingerSector::normAreaDescription() const
{
    return QCoreApplication::translate("FingerSector", "Norm area");
}

QString FingerSector::coeffEntropyDescription() const
{
    return QCoreApplication::translate("FingerSector", "EC");
}

QString FingerSector::outerFormCoeffDescription() const
{
    return QCoreApplication::translate("FingerSector", "FC");
}

QString FingerSector::innerContourLengthDescription() const
{
    return QCoreApplication::translate("FingerSector", "Inner contour length");
}

QString FingerSector::outerContourLengthDescription() const
{
    return QCoreApplication::translate("FingerSector", "Outer contour length");
}

QString FingerSector::outerContourAreaDescription() const
{
    return QCoreApplication::translate("FingerSector", "Outer contour area");
}

QString FingerSector::innerContourRadiusDescription() const
{
    return QCoreApplication::translate("FingerSector", "Inner contour radius");
}

QString FingerSector::outerContourRadiusDescription() const
{
    return QCoreApplication::translate("FingerSector", "Outer contour radius");
}

QString FingerSector::energyDescription() const
{
    return QCoreApplication::translate("FingerSector", "Energy");
}

// A source text of its own, which keeps this caption distinct from the two plain "Energy" ones.
QString FingerSector::energyIDescription() const
{
    return QCoreApplication::translate("FingerSector", "Energy (C)");
}

// Has the same context and text as energyDescription(), so both captions read alike in every
// language.
QString FingerSector::energyAbsDescription() const
{
    return QCoreApplication::translate("FingerSector", "Energy");
}

QString FingerSector::startContourIndexDescription() const
{
    return QCoreApplication::translate("FingerSector", "Start contour index");
}

QString FingerSector::endContourIndexDescription() const
{
    return QCoreApplication::translate("FingerSector", "End contour index");
}
