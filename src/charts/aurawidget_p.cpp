/*
 * Turns loaded scans into data sets of three projections each (0 left, 1 front, 2 right), paints
 * the sets over one another and resolves the pointer to a finger sector. load fills a set and
 * makes it the current one; correctLastAuraData may then replace its energies. Painting lays out
 * the three rectangles and remembers them, so processMoveOver depends on an earlier paintTo. It
 * records the active projection, whose selected sector processClick reads back. The current set
 * alone gets texts and follows the pointer.
 */
#include "aurawidget_p.h"

#include "chartsresources.h"

#include "auraparam.h"
#include "auraparams.h"
#include "aurasector.h"
#include "datafile.h"
#include "drawingutils.h"
#include "ellipse.h"
#include "fingerparam.h"
#include "fingerparams.h"
#include "fingersector.h"
#include "programcolors.h"
#include "utils.h"
#include "utilsgui.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QPainter>

AuraWidgetPrivate::AuraWidgetPrivate()
{
    ensureChartsResources();
}

// Only the data sets, the selection and the canvas go; the display switches and the chosen palette
// stay for the next scan.
void AuraWidgetPrivate::reset()
{
    m_data.clear();
    m_current = -1;
    m_canvas = QSize(-1, -1);
}

// Age decides before sex: 14 gives the child whatever the sex, 15 with sex 0 the man, and 15 with
// any other value the woman.
QString AuraWidgetPrivate::silhouettePattern(int age, int sex)
{
    const QString word = age < 15 ? QStringLiteral("child")
        : sex == 0                ? QStringLiteral("man")
                                  : QStringLiteral("woman");
    return QStringLiteral(":/images/") + word + QStringLiteral("-%1.svg");
}

// A missing or unloaded result returns false before anything is changed, so the earlier data sets,
// the selection and the palette stay as they were.
bool AuraWidgetPrivate::load(const DataFile *file, const QString &title, bool after, int colour)
{
    const AuraParams *params = file ? file->auraParams(after) : nullptr;
    if (!params || !params->loaded())
        return false;
    // Each load replaces the canvas, so the newest scan's canvas serves the drawing of all sets.
    m_canvas = params->expandedTo(QSize(-1, -1));
    m_paletteSupported = params->paletteSupported();
    // Without grey pictures only the energy palette can be drawn, for every data set shown with
    // it; the first set after a reset shows the chosen palette again.
    if (!m_paletteSupported)
        m_palette = PALETTE_OLD;
    else if (m_data.isEmpty())
        m_palette = m_chosenPalette;
    const QString pattern = silhouettePattern(file->age(), file->userSex());
    // The size is read before the append: without a given colour the first set takes number 0, the
    // second 1.
    AuraInfo info(title, findSuitableColor(colour >= 0 ? colour : m_data.size()), file->comments());
    loadProjection(info, params->left(), 0, pattern.arg(QStringLiteral("left")));
    loadProjection(info, params->front(), 1, pattern.arg(QStringLiteral("front")));
    loadProjection(info, params->right(), 2, pattern.arg(QStringLiteral("right")));
    m_data.append(info);
    m_current = m_data.size() - 1;
    return true;
}

// `index` must be 0 to 2, and `param` and its ellipse must exist, as nothing is checked here. The
// sector list keeps the source order; selectedSector is later an index into it.
void AuraWidgetPrivate::loadProjection(AuraInfo &info, const AuraParam *param, int index,
                                       const QString &silhouette)
{
    AuraImageInfo &projection = info.projections[size_t(index)];
    projection.sectors.clear();
    for (const AuraSector *sector : param->sectors())
        projection.sectors.append(
            { sector->finger(), sector->startAngle(), sector->endAngle(), sector->sector(), sector->name() });
    projection.cx = param->ellipse()->cx();
    projection.cy = param->ellipse()->cy();
    projection.a = param->ellipse()->axisA();
    projection.b = param->ellipse()->axisB();
    projection.bandWidth = param->ellipseWidth();
    projection.contour = param->contourPoints();
    // An intensity of 5,000,000 becomes an energy of 20.
    projection.energy = param->intencity() * 4.0 * 1e-6;
    projection.silhouettePath = silhouette;
    projection.greyPicture = QPixmap::fromImage(param->imageOriginal());
    projection.energyPicture = QPixmap::fromImage(param->image());
    projection.newPalettePicture = QPixmap::fromImage(param->imageNewPalette());
}

// Replaces the energies that load took from the intensity by sums over the finger sectors. With
// fewer than ten fingers, or no data set, nothing changes.
void AuraWidgetPrivate::correctLastAuraData(const FingerParams *fingers, double frontEnergy)
{
    if (!fingers || fingers->fingers().size() < 10 || m_data.isEmpty())
        return;
    AuraInfo &last = m_data.last();
    for (AuraImageInfo &projection : last.projections) {
        double sum = 0;
        for (const TAuraSector &sector : qAsConst(projection.sectors)) {
            const FingerParam *finger = fingers->get(sector.finger);
            // A sector whose finger is absent, or whose number lies outside that finger's list,
            // adds nothing.
            if (finger && sector.sector >= 0 && sector.sector < finger->sectors().size())
                sum += finger->sectors().at(sector.sector)->energyI();
        }
        projection.energy = sum;
    }
    // A front energy of 0 or more overrides the sums. The sides then get -1, for which paintAura
    // prints no number: with 42 only the front shows a value, with -1 all three sums stand.
    if (frontEnergy >= 0) {
        last.projections[0].energy = -1;
        last.projections[2].energy = -1;
        last.projections[1].energy = frontEnergy;
    }
}

const AuraImageInfo &AuraWidgetPrivate::imageInfo(int set, int projection) const
{
    return m_data.at(set).projections.at(size_t(projection));
}

AuraImageInfo &AuraWidgetPrivate::imageInfo(int set, int projection)
{
    return m_data[set].projections.at(size_t(projection));
}

// Gives 0 for an empty chart too, so callers check m_data.isEmpty() before indexing with it.
int AuraWidgetPrivate::effectiveCurrent() const
{
    return m_current >= 0 && m_current < m_data.size() ? m_current : 0;
}

void AuraWidgetPrivate::setVisibleAura(int index, bool visible)
{
    if (index >= 0 && index < m_data.size())
        m_data[index].visible = visible;
}

void AuraWidgetPrivate::hideAllAuras()
{
    for (AuraInfo &info : m_data)
        info.visible = false;
}

void AuraWidgetPrivate::showAllAuras()
{
    for (AuraInfo &info : m_data)
        info.visible = true;
}

// The division drops the remainder: at left 0 and width 1800, w3 is 593 and the rectangles span 1
// to 591, 602 to 1193 and 1203 to 1794. The strips kept free are the ones paintAura writes in:
// with a label height of 16 and a value height of 20, 60 pixels above for the energies and 32
// below for the side names.
std::array<QRect, 3> AuraWidgetPrivate::projectionRects(const QRect &rect, bool withTexts, bool showTitle,
                                                        int labelHeight, int valueHeight)
{
    const int w3 = (rect.width() - 20) / 3;
    int top = rect.top();
    int bottom = rect.bottom();
    if (withTexts) {
        if (showTitle)
            top = rect.top() + 3 * valueHeight;
        bottom = rect.bottom() - 2 * labelHeight;
    }
    const int l = rect.left();
    return { QRect(QPoint(l + 1, top), QPoint(l + w3 - 2, bottom)),
             QRect(QPoint(l + w3 + 9, top), QPoint(l + 2 * w3 + 7, bottom)),
             QRect(QPoint(l + 2 * w3 + 17, top), QPoint(l + 3 * w3 + 15, bottom)) };
}

void AuraWidgetPrivate::paintTo(QPainter &painter, const QRect &rect, bool dark, bool withTexts,
                                ImagePaletteOptions palette)
{
    if (m_data.isEmpty())
        return;
    painter.save();
    // The fonts are set up for this painter first, because paintAura measures them to place the
    // rectangles and texts.
    m_labelFont = setupFont(painter, 10);
    m_valueFont = setupFont(painter, 12);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    const int c = effectiveCurrent();
    const bool lightTexts = dark || palette == PALETTE_GREY;
    // The current set is painted after the others so that it lies on top. Hidden sets are skipped,
    // the current one included.
    for (int i = 0; i < m_data.size(); ++i) {
        if (i != c && m_data.at(i).visible)
            paintAura(painter, rect, i, lightTexts, false, withTexts, palette);
    }
    if (m_data.at(c).visible)
        paintAura(painter, rect, c, lightTexts, true, withTexts, palette);
    painter.restore();
}

void AuraWidgetPrivate::paintAura(QPainter &painter, const QRect &rect, int set, bool lightTexts,
                                  bool current, bool withTexts, ImagePaletteOptions palette)
{
    const int h10 = QFontMetrics(m_labelFont, painter.device()).height();
    const int h12 = QFontMetrics(m_valueFont, painter.device()).height();
    // The rectangles depend on the chart area and the fonts, not on the set, so overlaid sets
    // coincide.
    m_rects = projectionRects(rect, withTexts, m_showTitle, h10, h12);
    AuraInfo &info = m_data[set];
    if (withTexts && current) {
        if (m_showTitle) {
            painter.setFont(m_valueFont);
            painter.setPen(ProgramColors::PLightBlue);
            for (size_t k = 0; k < 3; ++k) {
                const double energy = info.projections.at(k).energy;
                // A negative energy marks a projection without a number; 0 is still printed.
                if (energy < 0)
                    continue;
                // With heights of 16 and 20 the box covers 10 to 57 pixels below the chart's top,
                // clear of the projection that starts at 60.
                const QRect box(QPoint(m_rects.at(k).left(), rect.top() + h12 / 2),
                                QPoint(m_rects.at(k).right(), rect.top() + h12 / 2 + 3 * h10 - 1));
                painter.drawText(box, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap,
                                 createEnergyText(energy, true, false));
            }
        }
        painter.setFont(m_labelFont);
        painter.setPen(lightTexts ? ProgramColors::POffWhite : ProgramColors::PDarkGray);
        const QString labels[3] = { QCoreApplication::translate("AuraWidgetPrivate", "Left"),
                                    QCoreApplication::translate("AuraWidgetPrivate", "Front"),
                                    QCoreApplication::translate("AuraWidgetPrivate", "Right") };
        for (size_t k = 0; k < 3; ++k) {
            const QRect &r = m_rects.at(k);
            // With a label height of 16 the box runs from 8 to 31 pixels below the projection,
            // within the 32 kept free there.
            const QRect box(QPoint(r.left(), r.bottom() + h10 / 2),
                            QPoint(r.right(), r.bottom() + h10 / 2 + (3 * h10) / 2 - 1));
            painter.drawText(box, Qt::AlignCenter | Qt::TextWordWrap, labels[k]);
        }
    }
    // Hidden sets count in the size too, so hiding all but one does not change how that one is
    // drawn.
    for (int k = 0; k < 3; ++k)
        info.paintAuraContour(painter, m_rects.at(size_t(k)), m_canvas, k, current, m_drawPictures,
                              m_data.size() > 1, palette);
}

// Takes no position: it reports the sector left selected in the current set by the pointer's last
// move. On false, `finger` and `sector` are untouched.
bool AuraWidgetPrivate::processClick(FingerType::Type &finger, int &sector) const
{
    if (m_data.isEmpty())
        return false;
    const AuraInfo &info = m_data.at(effectiveCurrent());
    if (info.activeProjection < 0 || info.activeProjection > 2)
        return false;
    const AuraImageInfo &projection = info.projections.at(size_t(info.activeProjection));
    if (projection.selectedSector < 0 || projection.selectedSector >= projection.sectors.size())
        return false;
    finger = projection.sectors.at(projection.selectedSector).finger;
    sector = projection.sectors.at(projection.selectedSector).sector;
    return true;
}

// True means that `finger` and `sector` were filled in. False does not mean that nothing changed:
// leaving the projections clears the selection and returns false as well.
bool AuraWidgetPrivate::processMoveOver(const QPoint &point, FingerType::Type &finger, int &sector)
{
    if (m_data.isEmpty())
        return false;
    int n = -1;
    for (int k = 2; k >= 0 && n < 0; --k) {
        if (m_rects.at(size_t(k)).contains(point))
            n = k;
    }
    AuraInfo &info = m_data[effectiveCurrent()];
    if (n < 0) {
        if (info.activeProjection >= 0) {
            info.projections[size_t(info.activeProjection)].selectedSector = -1;
            info.activeProjection = -1;
        }
        return false;
    }
    AuraImageInfo &projection = info.projections[size_t(n)];
    if (n != info.activeProjection || projection.processMouseEvent(point)) {
        info.activeProjection = n;
        if (projection.selectedSector >= 0 && projection.selectedSector < projection.sectors.size()) {
            finger = projection.sectors.at(projection.selectedSector).finger;
            sector = projection.sectors.at(projection.selectedSector).sector;
            return true;
        }
    }
    return false;
}

// Ends at the first set with an active projection; true tells the caller that a selection was
// dropped.
bool AuraWidgetPrivate::unselectSectors()
{
    for (AuraInfo &info : m_data) {
        if (info.activeProjection >= 0) {
            if (info.activeProjection <= 2)
                info.projections[size_t(info.activeProjection)].selectedSector = -1;
            info.activeProjection = -1;
            return true;
        }
    }
    return false;
}

// One negative side is enough to take the default for both: (-1, 500) gives 1800 by 900. Side
// names are drawn dark, as on a light theme, unless the palette is grey.
QPixmap AuraWidgetPrivate::getAsPicture(QSize size, bool withTexts, double scale, ImagePaletteOptions palette)
{
    if (size.width() < 0 || size.height() < 0)
        size = QSize(DefaultWidth, DefaultHeight);
    QPixmap pixmap = blankPicture(size, scale);
    QPainter painter(&pixmap);
    paintTo(painter, QRect(QPoint(0, 0), size), false, withTexts, palette);
    painter.end();
    return pixmap;
}

// Fills the whole pixmap with one projection, without texts, on a transparent ground. The canvas
// is scaled in real pixels: 300 by 400 at 1.5 gives 450 by 600. `set` must be a loaded one; the
// rectangles used for the pointer stay untouched.
QPixmap AuraWidgetPrivate::getAuraImage(int set, int projection, bool current, bool drawPictures,
                                        bool contours, double scale, ImagePaletteOptions palette)
{
    QPixmap pixmap(qRound(m_canvas.width() * scale), qRound(m_canvas.height() * scale));
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    m_data[set].paintAuraContour(painter, pixmap.rect(), m_canvas, projection, current, drawPictures,
                                 contours, palette);
    painter.end();
    return pixmap;
}
