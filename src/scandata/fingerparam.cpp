/*
 * Fills one finger's record either from a scan file node or from a CalcParams result, then derives
 * two recoloured views of its picture. In both loads the histograms are set before setPicture(),
 * because the energy palettes are computed from them. The file load may run on a pool thread, so
 * it creates its sectors without a parent and moves them to this object's thread; reparent()
 * attaches them later. Until then the two sector vectors are what owns them. The remaining methods
 * hand the sectors, their names, palettes and translated captions to the user interface.
 */
#include "fingerparam.h"

#include "calcparams.h"
#include "colortable.h"
#include "contour.h"
#include "drawingutils.h"
#include "ellipse.h"
#include "fingerdeviceinfo.h"
#include "fingerhistogram.h"
#include "fingersector.h"
#include "kvxnode.h"
#include "tsectorset.h"

#include <QCoreApplication>
#include <QThread>
#include <QVariantMap>

namespace {

// An empty text or bytes that are no picture give a null image.
QImage imageFromBase64(const KVXItem *item)
{
    // The item hands over the bytes it was read with, so the picture is not copied on its way.
    const QByteArray text = item ? item->toUtf8() : QByteArray();
    if (text.isEmpty())
        return QImage();
    return QImage::fromData(QByteArray::fromBase64(text));
}

QString translatedSectorWord()
{
    return QCoreApplication::translate("FingerParam", "Sector");
}

// list->data is the address of the sector vector that sectorsList() or statSectorsList() passed
// in. An index outside the vector gives nullptr instead of an invalid read.
FingerSector *sectorAt(QQmlListProperty<FingerSector> *list, int index)
{
    const auto *sectors = static_cast<const QVector<FingerSector *> *>(list->data);
    return index >= 0 && index < sectors->size() ? sectors->at(index) : nullptr;
}

int sectorCount(QQmlListProperty<FingerSector> *list)
{
    return static_cast<const QVector<FingerSector *> *>(list->data)->size();
}

} // namespace

FingerParam::FingerParam(QObject *parent)
    : QObject(parent)
    , m_ellipse(new Ellipse(this))
    , m_spectrum(new Spectrum(this))
    , m_spectrumFiltered(new Spectrum(this))
    , m_contour(new Contour(this))
    , m_deviceInfo(new FingerDeviceInfo(this))
{
}

FingerParam::~FingerParam()
{
    // Sectors of a pool-thread load that was never reparented have no parent yet.
    deleteSectors();
}

// Works for sectors with and without a parent: a QObject that is deleted removes itself from its
// parent's child list, so the base destructor does not delete it again. The vectors are cleared
// afterwards so that no dangling pointers stay behind.
void FingerParam::deleteSectors()
{
    qDeleteAll(m_sectors);
    qDeleteAll(m_statSectors);
    m_sectors.clear();
    m_statSectors.clear();
}

// Takes ownership of the sector; a null one is ignored. Qt needs the sector and this object to
// live in the same thread for setParent().
void FingerParam::addSector(FingerSector *sector, bool statistics)
{
    if (!sector)
        return;
    sector->setParent(this);
    (statistics ? m_statSectors : m_sectors).append(sector);
}

// Returns false, with the record unchanged, when the finger's node is missing. Missing parts
// inside an existing finger node do not make the load fail; each step below handles its own absent
// child.
bool FingerParam::load(const KVXNode *fingers, const QString &key, bool femaleNames)
{
    const KVXNode *finger = fingers ? fingers->child(key) : nullptr;
    if (!finger)
        return false;
    loadCommon(finger);
    loadEllipse(finger);

    const bool spectrumLoaded = m_spectrum->load(finger, QStringLiteral("spectrum"));
    if (spectrumLoaded) {
        // Spectrum::load() reads the stored "filtered" counts, so both histograms hold the same
        // filtered data after a file load.
        m_spectrumFiltered->setSpectrum(m_spectrum->spectrum());
        // The noise level lies one below the darkest level in use: a minimum of 38 gives 37. A
        // minimum of 0 stays 0, since subtracting 1 would wrap to 255 in a uchar.
        const int level = m_spectrum->minIntencity();
        m_noiseLevel = uchar(level != 0 ? level - 1 : 0);
    } else {
        // Without stored counts, setPicture() below computes the histogram from the picture
        // itself.
        m_spectrumFiltered->clear();
    }

    loadContour(finger);
    loadSectors(finger, femaleNames);
    loadStatistics(finger);
    // Has to follow the spectrum step: the flag tells setPicture() whether the filtered histogram
    // can serve for the palettes.
    setPicture(imageFromBase64(finger->value(QStringLiteral("picture"))), spectrumLoaded);
    m_deviceInfo->load(finger, QStringLiteral("device"));
    return true;
}

void FingerParam::loadCommon(const KVXNode *finger)
{
    const KVXNode *common = finger->child(QStringLiteral("common"));
    // The figures are zeroed so that an object loaded a second time does not show those of the
    // previous finger.
    if (!common) {
        m_name.clear();
        m_intensity = 0;
        m_energy = 0;
        m_innerNoiseAreaPercent = 0;
        m_area = 0;
        m_innerArea = 0;
        m_innerNoiseArea = 0;
        m_midIntensity = 0;
        m_normArea = 0;
        m_coeffEntropy = 0;
        return;
    }
    m_finger = FingerType::Type(common->intValue(QStringLiteral("Finger"), 0));
    // The name is derived from the finger type, not read from the file.
    m_name = FingerType::name(m_finger);
    m_intensity = common->intValue(QStringLiteral("Intensity"), 0);
    // A file without "Energy" gets it from the intensity, which therefore has to be read first:
    // 500000 gives 500000 * 4e-6 = 2.
    m_energy = common->doubleValue(QStringLiteral("Energy"), m_intensity * 4e-6);
    m_midIntensity = common->doubleValue(QStringLiteral("MidIntensity"), 0);
    m_area = common->intValue(QStringLiteral("Area"), 0);
    m_innerNoiseArea = common->intValue(QStringLiteral("InnerNoiseArea"), 0);
    m_coeffEntropy = common->doubleValue(QStringLiteral("CoeffEntropy"), 0);
    m_innerArea = common->doubleValue(QStringLiteral("InnerArea"), 0);
    m_normArea = common->doubleValue(QStringLiteral("NormArea"), 0);
    m_innerNoiseAreaPercent = common->doubleValue(QStringLiteral("InnerNoiseAreaPercent"), 0);
}

void FingerParam::loadEllipse(const KVXNode *finger)
{
    const KVXNode *node = finger->child(QStringLiteral("ellipse"));
    if (!node) {
        m_ellipse->reset();
        return;
    }
    m_ellipse->set(node->doubleValue(QStringLiteral("CX"), 0), node->doubleValue(QStringLiteral("CY"), 0),
                   node->doubleValue(QStringLiteral("AxisA"), 0),
                   node->doubleValue(QStringLiteral("AxisB"), 0),
                   node->doubleValue(QStringLiteral("Theta"), 0));
}

// The contour figures and the contour points come from the same child node, so when it is missing
// both are reset together.
void FingerParam::loadContour(const KVXNode *finger)
{
    const KVXNode *node = finger->child(QStringLiteral("contour"));
    if (!node) {
        m_outerFormCoeff = 0;
        m_innerContourLength = 0;
        m_outerContourLength = 0;
        m_outerContourArea = 0;
        m_innerContourRadius = 0;
        m_outerContourRadius = 0;
        m_contour->reset();
        return;
    }
    m_outerFormCoeff = node->doubleValue(QStringLiteral("OuterFormCoeff"), 0);
    m_innerContourLength = node->doubleValue(QStringLiteral("InnerContourLength"), 0);
    m_outerContourLength = node->doubleValue(QStringLiteral("OuterContourLength"), 0);
    m_outerContourArea = node->intValue(QStringLiteral("OuterContourArea"), 0);
    m_innerContourRadius = node->doubleValue(QStringLiteral("InnerContourRadius"), 0);
    m_outerContourRadius = node->doubleValue(QStringLiteral("OuterContourRadius"), 0);
    m_contour->load(node);
}

void FingerParam::loadSectors(const KVXNode *finger, bool femaleNames)
{
    // The old sectors go before the node is looked up, so a finger without a "sectors" child ends
    // with empty lists.
    deleteSectors();
    const KVXNode *node = finger->child(QStringLiteral("sectors"));
    if (!node)
        return;
    // A new QObject belongs to the thread that creates it, which may be a pool thread here. Qt
    // refuses to move an object that has a parent and to set a parent from another thread, so the
    // sectors are created without one and moved to this object's thread.
    QThread *home = thread();
    const QString statPrefix = QStringLiteral("Stat");
    // Indices have to be contiguous from 0, as the loop ends at the first gap: with 0, 1 and 3
    // stored, sector 3 is not read.
    for (int i = 0; FingerSector::exists(node, i, QString()); ++i) {
        auto *sector = new FingerSector;
        sector->moveToThread(home);
        sector->load(node, i, femaleNames, QString());
        m_sectors.append(sector);
    }
    for (int i = 0; FingerSector::exists(node, i, statPrefix); ++i) {
        auto *sector = new FingerSector;
        sector->moveToThread(home);
        sector->load(node, i, femaleNames, statPrefix);
        // Puts the translated word in front of the stored name, so "5" becomes "Sector 5" in
        // English.
        sector->setName(translatedSectorWord() + QLatin1Char(' ') + sector->name());
        m_statSectors.append(sector);
    }
}

void FingerParam::loadStatistics(const KVXNode *finger)
{
    const KVXNode *node = finger->child(QStringLiteral("stat"));
    m_varS = node ? node->doubleValue(QStringLiteral("VarS"), 0) : 0;
    m_varSCal = node ? node->doubleValue(QStringLiteral("VarSCal"), 0) : 0;
    m_varI = node ? node->doubleValue(QStringLiteral("VarI"), 0) : 0;
    m_varR = node ? node->doubleValue(QStringLiteral("VarR"), 0) : 0;
    m_stress = node ? node->doubleValue(QStringLiteral("Stress"), 0) : 0;
}

// Copies a calculation result into the record. The sectors get this object as parent at once, so
// unlike the file load this overload has to run in the object's own thread, and no reparent() is
// needed afterwards.
void FingerParam::load(const CalcParams &record, const QImage &image)
{
    m_area = record.Area;
    m_innerArea = record.InnerArea;
    m_innerNoiseArea = record.InnerNoiseArea;
    m_innerNoiseAreaPercent = record.InnerNoiseAreaPercent;
    m_intensity = record.Intensity;
    m_midIntensity = record.MidIntensity;
    m_normArea = record.NormArea;
    m_coeffEntropy = record.CoeffEntropy;
    m_outerFormCoeff = record.OuterFormCoeff;
    m_innerContourLength = record.InnerContourLength;
    m_outerContourLength = record.OuterContourLength;
    m_outerContourArea = record.OuterContourArea;
    m_innerContourRadius = record.InnerContourRadius;
    m_outerContourRadius = record.OuterContourRadius;
    m_energy = record.Energy;
    m_varS = record.VarS;
    m_varSCal = record.VarSCal;
    m_varI = record.VarI;
    m_varR = record.VarR;
    m_finger = FingerType::Type(record.Finger);
    m_name = FingerType::name(m_finger);
    m_ellipse->set(record.CX, record.CY, record.AxisA, record.AxisB, record.Theta);
    // The point count is clamped to 0..ContourPoints, so a negative or too large count in the
    // record cannot take the contour outside that range.
    m_contour->load(record.contour, qBound(0, record.CountourSize, int(CalcParams::ContourPoints)));
    m_spectrum->setSpectrum(record.spectrum);
    m_spectrumFiltered->setSpectrum(record.filtered);
    m_noiseLevel = record.noiseLevel;

    deleteSectors();
    for (const Sector &s : record.sectors) {
        auto *sector = new FingerSector(this);
        sector->load(s);
        m_sectors.append(sector);
    }
    for (const Sector &s : record.statSectors) {
        auto *sector = new FingerSector(this);
        sector->load(s);
        sector->setName(translatedSectorWord() + QLatin1Char(' ') + sector->name());
        m_statSectors.append(sector);
    }
    // Comes last because true makes setPicture() build the palettes from the filtered histogram
    // set above.
    setPicture(image, true);
}

// Stores the picture and builds the two energy views. With fromFiltered the palettes follow the
// filtered histogram already set; otherwise the histogram is counted from the picture and also
// stored in m_spectrum, while m_spectrumFiltered is left alone.
void FingerParam::setPicture(const QImage &image, bool fromFiltered)
{
    m_picture = image;
    if (m_picture.isNull()) {
        m_pictureEnergy = QImage();
        m_pictureNewEnergy = QImage();
        // fill() without a size keeps each palette's length and turns its entries opaque black.
        for (auto *table : { &m_palette, &m_paletteEnergy, &m_paletteNewEnergy })
            table->fill(0xFF000000);
        return;
    }
    // The views below are made by swapping colour tables, which needs pixels that are palette
    // indexes.
    if (m_picture.format() != QImage::Format_Indexed8)
        m_picture = m_picture.convertToFormat(QImage::Format_Indexed8);
    m_palette = m_picture.colorTable();
    // Both views keep the pixel indexes of the picture and differ from it in their colour table
    // alone.
    m_pictureEnergy = m_picture.copy();
    m_pictureNewEnergy = m_picture.copy();
    TSpectrum histogram;
    if (fromFiltered) {
        histogram = m_spectrumFiltered->spectrum();
    } else {
        m_spectrum->setSpectrum(calcImageSpectrum(m_picture));
        histogram = m_spectrum->spectrum();
    }
    m_paletteEnergy = calcEnergyPalette(histogram, false);
    m_paletteNewEnergy = calcEnergyPaletteNew(histogram, false);
    m_pictureEnergy.setColorTable(m_paletteEnergy);
    m_pictureNewEnergy.setColorTable(m_paletteNewEnergy);
}

// Completes a file load made on a pool thread. Call it from this object's thread; the sectors
// already live there, since loadSectors() moved them, so setParent() is allowed.
void FingerParam::reparent()
{
    for (FingerSector *sector : qAsConst(m_sectors))
        sector->setParent(this);
    for (FingerSector *sector : qAsConst(m_statSectors))
        sector->setParent(this);
}

// Mean energy of the ordinary sectors, without the statistics ones: energies 2, 4 and 6 give 4.
// The early return avoids dividing by zero.
double FingerParam::areaC() const
{
    if (m_sectors.isEmpty())
        return 0;
    double sum = 0;
    for (const FingerSector *sector : m_sectors)
        sum += sector->energy();
    return sum / m_sectors.size();
}

QStringList FingerParam::sectorNames() const
{
    QStringList names;
    for (const FingerSector *sector : m_sectors)
        names.append(sector->name());
    return names;
}

QStringList FingerParam::statSectorNames() const
{
    QStringList names;
    for (const FingerSector *sector : m_statSectors)
        names.append(sector->name());
    return names;
}

// The list refers to the member vector and copies nothing, so it is valid as long as this object
// lives. Passing just a count and an at function makes it read-only for QML.
QQmlListProperty<FingerSector> FingerParam::sectorsList()
{
    return QQmlListProperty<FingerSector>(this, &m_sectors, &sectorCount, &sectorAt);
}

QQmlListProperty<FingerSector> FingerParam::statSectorsList()
{
    return QQmlListProperty<FingerSector>(this, &m_statSectors, &sectorCount, &sectorAt);
}

// Gives the translated sector names of a finger type without needing a loaded record. The names
// are looked up in the "Finger names" context, whose texts fingernames.cpp lists for lupdate.
QStringList FingerParam::sectorNamesForFinger(FingerType::Type finger)
{
    const TSectorSet set(static_cast<int>(finger));
    QStringList names;
    for (const Sector &sector : set) {
        // The length search is bounded by the size of the name field, so a name that fills it
        // without a terminator is not read past its end. The QByteArray copy adds the terminator
        // that translate() relies on.
        const QByteArray name(sector.Name, int(qstrnlen(sector.Name, sizeof(sector.Name))));
        names.append(QCoreApplication::translate("Finger names", name.constData()));
    }
    return names;
}

// Numbers run from 1 to 16, giving "Sector 1" to "Sector 16" in English, in the same form as the
// statistics names built by the loads.
QStringList FingerParam::statSectorNamesStatic()
{
    QStringList names;
    for (int i = 1; i <= 16; ++i)
        names.append(translatedSectorWord() + QLatin1Char(' ') + QString::number(i));
    return names;
}

// Turns each colour into a map that scripts can read by key; alpha is dropped. 0xFF102030 becomes
// r 16, g 32, b 48.
QVariantList FingerParam::paletteList(const QVector<QRgb> &palette)
{
    QVariantList list;
    list.reserve(palette.size());
    for (QRgb colour : palette)
        list.append(QVariantMap { { QStringLiteral("r"), qRed(colour) },
                                  { QStringLiteral("g"), qGreen(colour) },
                                  { QStringLiteral("b"), qBlue(colour) } });
    return list;
}

// In this and the following captions the text is written out inside the translate() call, because
// lupdate collects literals and cannot follow variables. The English text is also the lookup key,
// so rewording it loses its translations until they are redone.
QString FingerParam::nameDescription() const
{
    return QCoreApplication::translate("FingerParam", "Name");
}

QString FingerParam::fingerDescription() const
{
    return QCoreApplication::translate("FingerParam", "Finger");
}

QString FingerParam::areaCDescription() const
{
    return QCoreApplication::translate("FingerParam", "Area (C)");
}

QString FingerParam::energyIDescription() const
{
    return QCoreApplication::translate("FingerParam", "Energy (C)");
}

QString FingerParam::energyAbsDescription() const
{
    return QCoreApplication::translate("FingerParam", "Energy");
}

QString FingerParam::areaDescription() const
{
    return QCoreApplication::translate("FingerParam", "Area");
}

QString FingerParam::innerAreaDescription() const
{
    return QCoreApplication::translate("FingerParam", "Inner area");
}

QString FingerParam::innerNoiseAreaDescription() const
{
    return QCoreApplication::translate("FingerParam", "Inner noise");
}

QString FingerParam::innerNoiseAreaPercentDescription() const
{
    return QCoreApplication::translate("FingerParam", "Inner noise (%)");
}

QString FingerParam::intensityDescription() const
{
    return QCoreApplication::translate("FingerParam", "Intensity");
}

// Shares its text and context with intensityDescription(), so both captions use one translation
// entry.
QString FingerParam::midIntensityDescription() const
{
    return QCoreApplication::translate("FingerParam", "Intensity");
}

QString FingerParam::normAreaDescription() const
{
    return QCoreApplication::translate("FingerParam", "Norm area");
}

QString FingerParam::coeffEntropyDescription() const
{
    return QCoreApplication::translate("FingerParam", "EC");
}

QString FingerParam::outerFormCoeffDescription() const
{
    return QCoreApplication::translate("FingerParam", "FC");
}

QString FingerParam::innerContourLengthDescription() const
{
    return QCoreApplication::translate("FingerParam", "Inner contour length");
}

QString FingerParam::outerContourLengthDescription() const
{
    return QCoreApplication::translate("FingerParam", "Outer contour length");
}

QString FingerParam::outerContourAreaDescription() const
{
    return QCoreApplication::translate("FingerParam", "Outer contour area");
}

QString FingerParam::innerContourRadiusDescription() const
{
    return QCoreApplication::translate("FingerParam", "Inner contour radius");
}

QString FingerParam::outerContourRadiusDescription() const
{
    return QCoreApplication::translate("FingerParam", "Outer contour radius");
}

// Uses the same translation entry as energyAbsDescription(), whereas energyIDescription() has its
// own, "Energy (C)".
QString FingerParam::energyDescription() const
{
    return QCoreApplication::translate("FingerParam", "Energy");
}

QString FingerParam::noiseLevelDescription() const
{
    return QCoreApplication::translate("FingerParam", "Noise level");
}
