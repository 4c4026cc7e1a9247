/*
 * Reads one field projection from its node and derives the pictures and the contour to draw.
 * load() goes through figures, crop rectangle, contour with ellipse, sectors and pictures in that
 * order, then moves the geometry into crop coordinates. A failed step returns early and leaves the
 * earlier results in place, so the caller must heed the result. Before another load(), reset() has
 * to run, because sectors are appended to the existing list; afterwards reparent() gives the
 * sectors their owner.
 */
#include "auraparam.h"

#include "colortable.h"
#include "drawingutils.h"
#include "kvxnode.h"
#include "resultvalue.h"

#include <QRect>
#include <QThread>
#include <QVariantMap>

#include <cstring>

namespace {

// Outline numbers of one projection (x|y pairs); far more than any field picture's outline.
constexpr int kMaxContourNumbers = 400000;
// Upper limit for the sector count stated in the file, so a wrong number cannot make load() create
// objects without bound.
constexpr int kMaxSectors = 10000;

QImage imageFromString(const KVXItem *item)
{
    // The item hands over the bytes it was read with, so the picture is not copied on its way.
    const QByteArray text = item ? item->toUtf8() : QByteArray();
    // A missing or empty item gives a null image, as does data that QImage cannot decode, so
    // callers need only test isNull().
    if (text.isEmpty())
        return QImage();
    return QImage::fromData(QByteArray::fromBase64(text));
}

// The grey levels of a picture as an 8-bit indexed picture, so a colour table can be put on it.
QImage greyIndexed(const QImage &picture)
{
    // The pixels are already one-byte indices and are taken as the levels. copy() detaches the
    // result, so a new colour table leaves the source alone.
    if (picture.format() == QImage::Format_Indexed8)
        return picture.copy();
    const QImage grey = picture.convertToFormat(QImage::Format_Grayscale8);
    QImage indexed(grey.size(), QImage::Format_Indexed8);
    // Identity table: index i shows grey i, so the picture looks the same until another table is
    // set.
    QVector<QRgb> table(256);
    for (int i = 0; i < 256; ++i)
        table[i] = qRgb(i, i, i);
    indexed.setColorTable(table);
    // Both formats use one byte per pixel, so the grey level becomes the index directly. Copying
    // goes by rows because scan lines are padded to four bytes: a 10 pixel row occupies 12.
    for (int y = 0; y < grey.height(); ++y)
        std::memcpy(indexed.scanLine(y), grey.constScanLine(y), size_t(grey.width()));
    return indexed;
}

int sectorCount(QQmlListProperty<AuraSector> *list)
{
    return static_cast<const AuraParam *>(list->object)->sectors().size();
}

AuraSector *sectorAt(QQmlListProperty<AuraSector> *list, int index)
{
    const QVector<AuraSector *> &sectors = static_cast<const AuraParam *>(list->object)->sectors();
    return index >= 0 && index < sectors.size() ? sectors.at(index) : nullptr;
}

} // namespace

AuraParam::AuraParam(QObject *parent)
    : QObject(parent)
    , m_ellipse(new Ellipse(this))
{
}

void AuraParam::reset()
{
    setArea(0);
    setIntencity(0);
    setMidIntencity(0);
    setSymmetry(0);
    setEnergy(0);
    setEllipseWidth(0);
    // The ellipse is cleared, not replaced, since its property is CONSTANT and its pointer must
    // stay valid.
    m_ellipse->reset();
    qDeleteAll(m_sectors);
    m_sectors.clear();
    m_contourPoints.clear();
    setImageOriginal(QImage());
    setImage(QImage());
    setImageNewPalette(QImage());
}

bool AuraParam::load(const KVXNode *node)
{
    if (!node)
        return false;
    const KVXNode *common = node->child(QStringLiteral("common"));
    if (!common)
        return false;
    setArea(common->intValue(QStringLiteral("area"), 0));
    setIntencity(common->intValue(QStringLiteral("intencity"), 0));
    setMidIntencity(common->doubleValue(QStringLiteral("midintencity"), 0));
    setSymmetry(common->doubleValue(QStringLiteral("symm"), 0));
    // Derived from the member just set, so it must follow setIntencity(): 250000 gives an energy
    // of 1.
    setEnergy(m_intencity * 4e-6);

    const KVXNode *crop = node->child(QStringLiteral("croprect"));
    if (!crop)
        return false;
    const int left = crop->intValue(QStringLiteral("left"), 0);
    const int top = crop->intValue(QStringLiteral("top"), 0);
    const int right = crop->intValue(QStringLiteral("right"), 0);
    const int bottom = crop->intValue(QStringLiteral("bottom"), 0);
    // Equal edges pass, because both corners belong to the rectangle: left 10 and right 19 make a
    // width of 10, and equal edges a width of 1.
    if (right < left || bottom < top)
        return false;
    const QRect cropRect(QPoint(left, top), QPoint(right, bottom));

    const KVXNode *contour = node->child(QStringLiteral("contour"));
    if (!contour)
        return false;
    // Kept local in picture coordinates; the points can be shifted only once the ellipse centre is
    // final.
    const QVector<QPoint> points = contour->pointArray(QStringLiteral("contour"), kMaxContourNumbers);
    m_ellipse->set(
        contour->intValue(QStringLiteral("acenterx"), 0), contour->intValue(QStringLiteral("acentery"), 0),
        contour->intValue(QStringLiteral("axisa"), 0), contour->intValue(QStringLiteral("axisb"), 0), 0);
    setEllipseWidth(contour->intValue(QStringLiteral("awidth"), 0));

    const KVXNode *sectors = node->child(QStringLiteral("sectors"));
    if (!sectors)
        return false;
    // A count of zero or less simply skips the loop.
    const int count = qMin(sectors->intValue(QStringLiteral("count"), 0), kMaxSectors);
    for (int j = 0; j < count; ++j) {
        // Created without a parent, since a QObject cannot have a parent living in another thread
        // and moveToThread() refuses objects that have one. Until reparent() runs, only m_sectors
        // holds the sector.
        auto *sector = new AuraSector;
        sector->moveToThread(thread());
        sector->load(sectors, j);
        m_sectors.append(sector);
    }
    emit sectorsChanged();

    const QImage picture = imageFromString(node->value(QStringLiteral("picture")));
    // The colour picture is required, while the black-and-white one below is optional.
    if (picture.isNull())
        return false;
    const QImage bw = imageFromString(node->value(QStringLiteral("picturebw")));
    // copy() returns an image of the rectangle's size even where the rectangle reaches past the
    // picture.
    const QImage bwCropped = bw.isNull() ? QImage() : bw.copy(cropRect);
    setImageOriginal(bwCropped);
    setImage(picture.copy(cropRect));
    if (bwCropped.isNull()) {
        // Without a black-and-white original the recoloured view shows the ordinary picture.
        setImageNewPalette(m_image);
    } else {
        QImage recoloured = greyIndexed(bwCropped);
        // The spectrum is computed from the grey picture before the new table replaces the grey
        // one. Only the table changes; the pixel indices stay.
        recoloured.setColorTable(calcEnergyPaletteNew(calcImageSpectrum(recoloured), false));
        setImageNewPalette(recoloured);
    }

    // Moves the centre from picture to crop coordinates. An ellipse without two positive axes
    // keeps its centre as read.
    if (m_ellipse->axisA() > 0 && m_ellipse->axisB() > 0) {
        m_ellipse->setCx(m_ellipse->cx() - left);
        m_ellipse->setCy(m_ellipse->cy() - top);
    }
    const double cx = m_ellipse->cx();
    const double cy = m_ellipse->cy();
    QVector<QPoint> shifted;
    shifted.reserve(points.size());
    // Makes each point relative to the centre, which must already be shifted. With crop origin
    // (100, 50) and a centre read as (110, 70), now (10, 20), the point (120, 90) becomes (10,
    // 20). Fractions are cut toward zero.
    for (const QPoint &point : points)
        shifted.append(QPoint(int(point.x() - left - cx), int(point.y() - top - cy)));
    if (shifted != m_contourPoints) {
        m_contourPoints = shifted;
        emit contourPointsChanged();
    }
    return true;
}

void AuraParam::reparent()
{
    // setParent() needs both objects in the same thread, which the move in load() provides. From
    // here on the sectors are deleted with the projection.
    for (AuraSector *sector : qAsConst(m_sectors))
        sector->setParent(this);
}

QQmlListProperty<AuraSector> AuraParam::sectorsProperty()
{
    return QQmlListProperty<AuraSector>(this, nullptr, &sectorCount, &sectorAt);
}

QVariantList AuraParam::contour() const
{
    // Built anew on each call. Coordinates can be negative, being relative to the ellipse centre.
    QVariantList result;
    result.reserve(m_contourPoints.size());
    for (const QPoint &point : m_contourPoints)
        result.append(QVariantMap { { QStringLiteral("x"), point.x() }, { QStringLiteral("y"), point.y() } });
    return result;
}

void AuraParam::setImageNewPalette(const QImage &value)
{
    // QImage compares contents, so an equal picture raises no signal even if it is a separate
    // copy.
    if (m_imageNewPalette == value)
        return;
    m_imageNewPalette = value;
    emit imageNewPaletteChanged();
}

void AuraParam::setFigures(int area, double energy)
{
    setArea(area);
    setEnergy(energy);
}

void AuraParam::setImageOriginal(const QImage &value)
{
    if (m_imageOriginal == value)
        return;
    m_imageOriginal = value;
    emit imageOriginalChanged();
}

void AuraParam::setImage(const QImage &value)
{
    if (m_image == value)
        return;
    m_image = value;
    emit imageChanged();
}

// Fills in the class name for the setters below; undefined after them so that it stays local to
// this file.
#define LUMETRA_AURA_SETTER(Setter, member, Type, signal)                                                    \
    LUMETRA_NOTIFYING_SETTER(AuraParam, Setter, member, Type, signal)

LUMETRA_AURA_SETTER(setArea, m_area, int, areaChanged)
LUMETRA_AURA_SETTER(setIntencity, m_intencity, int, intencityChanged)
LUMETRA_AURA_SETTER(setMidIntencity, m_midIntencity, double, midIntencityChanged)
LUMETRA_AURA_SETTER(setSymmetry, m_symmetry, double, symmetryChanged)
LUMETRA_AURA_SETTER(setEnergy, m_energy, double, energyChanged)
LUMETRA_AURA_SETTER(setEllipseWidth, m_ellipseWidth, int, ellipseWidthChanged)

#undef LUMETRA_AURA_SETTER
