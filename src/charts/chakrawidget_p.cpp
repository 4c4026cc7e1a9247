/*
 * Keeps the loaded data sets and paints them as seven levels of circles over coloured zones, a
 * body picture, guide lines and captions. Each call of paintTo() first computes the geometry from
 * the rectangle and the number font, and the drawing helpers, the hit test and the radius and
 * position queries all read that stored geometry. Circles are drawn late so that they lie over the
 * background, with the selected data set after the others. The body picture is cached, and changes
 * that can alter it, such as another selection or view mode, clear it so that the next painting
 * renders it again.
 */
#include "chakrawidget_p.h"

#include "appconfig.h"
#include "chakrainformation.h"
#include "chakraparam.h"
#include "chakraparams.h"
#include "chartsresources.h"
#include "colortable.h"
#include "datafile.h"
#include "drawingutils.h"
#include "programcolors.h"
#include "svgcache.h"
#include "utilsgui.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

namespace {
// Cuts towards zero, so 2.9 gives 2 and -2.9 gives -2. The positions and radii depend on this;
// rounding instead would shift circles by a pixel.
int chakraTrunc(double value)
{
    return static_cast<int>(value);
}
} // namespace

// Divides the height into 7.5 steps, seven levels and a half step of room at the top. For a 900 x
// 650 rectangle at the origin, a number width of 7 and no word spacing: step 86, largest radius
// 43, leftX 54, rightX 845, centerX 449, width 791. Chakra 7 then lies at y 47, and its largest
// circle still fits below the top edge.
ChakraGeometry ChakraGeometry::compute(const QRect &rect, int numberWidth, int wordSpacing)
{
    ChakraGeometry g;
    const int x1 = rect.left();
    const int x2 = rect.right();
    g.bottom = rect.bottom();
    g.step = chakraTrunc(rect.height() / 7.5);
    g.minRadius = 5;
    // Half a step at most, so that circles on neighbouring levels can touch but not overlap.
    g.maxRadius = g.step / 2 - 2 * wordSpacing;
    g.leftX = x1 + g.maxRadius + numberWidth + 4;
    g.rightX = x2 - g.maxRadius - numberWidth - 4;
    g.centerX = (x1 + x2) / 2;
    g.width = g.rightX - g.leftX;
    return g;
}

// Maps values from 0 to 8 evenly onto the smallest to the largest radius and clamps anything
// outside. With radii from 5 to 43, a value of 5 gives 5 + 23 = 28, the 23.75 being cut to 23.
int ChakraGeometry::radiusByValue(double value) const
{
    return minRadius + chakraTrunc((maxRadius - minRadius) * std::min(8.0, std::max(0.0, value)) * 0.125);
}

// Runs from right to left: +3 lands on leftX and -3 on rightX, and values beyond are clamped
// there. With rightX 845 and width 791, an asymmetry of 0 gives 845 - 395 = 450 and 1 gives 845 -
// 527 = 318.
int ChakraGeometry::xByAsymmetry(double asymmetry) const
{
    return rightX - chakraTrunc(width * (std::min(3.0, std::max(-3.0, asymmetry)) + 3) / 6);
}

ChakraWidgetPrivate::ChakraWidgetPrivate()
{
    ensureChartsResources();
    for (int i = 0; i < 7; ++i) {
        const QColor c = chakraColor(i);
        QRadialGradient gradient(0.5, 0.5, 1.0, 0.3, 0.3);
        // Makes the gradient's coordinates fractions of the painted shape, so one brush per chakra
        // serves circles of every radius. The focal point at 0.3, 0.3 puts the light spot towards
        // the upper left.
        gradient.setCoordinateMode(QGradient::ObjectBoundingMode);
        gradient.setColorAt(0.0, c.lighter(150));
        gradient.setColorAt(0.3, c);
        gradient.setColorAt(0.5, c.darker(200));
        gradient.setColorAt(0.8, Qt::black);
        gradient.setColorAt(1.0, Qt::black);
        m_chakraBrushes[size_t(i)] = QBrush(gradient);
    }
}

// The colours of the chakra description table, which holds all seven from its first use on.
QColor ChakraWidgetPrivate::chakraColor(int chakra) const
{
    const auto &items = ChakraInformation::instance()->items();
    return chakra >= 0 && chakra < items.size() ? items.at(chakra)->color() : QColor();
}

QColor ChakraWidgetPrivate::chakraAltColor(int chakra) const
{
    const auto &items = ChakraInformation::instance()->items();
    return chakra >= 0 && chakra < items.size() ? items.at(chakra)->altColor() : QColor();
}

// Forgets the data sets, both selections and the balance overlay, but keeps the view modes and the
// info setting. The background photo stays too, as it does not depend on the data.
void ChakraWidgetPrivate::reset()
{
    m_showBalance = false;
    m_selectedChakra = -1;
    m_selectedChakraData = -1;
    m_chakraData.resize(0);
    m_bgImage = QPixmap();
}

// Adds one data set and selects it. With a missing file, parameters that are not loaded or fewer
// than seven chakras it returns false before anything is changed.
bool ChakraWidgetPrivate::load(const DataFile *file, const QString &title, bool after, int colour)
{
    const ChakraParams *params = file ? file->chakraParams(after) : nullptr;
    if (!params || !params->loaded() || params->chakras().size() < 7)
        return false;
    ChakraDataSet set;
    // Read before the append, so the size is the new set's own position: the first set gets number
    // 0 when no colour is passed.
    set.color = findSuitableColor(colour >= 0 ? colour : m_chakraData.size());
    set.title = title;
    set.sex = file->userSex();
    set.comments = file->comments();
    set.midValue = params->midValue();
    set.midAlign = params->midAlign();
    for (int i = 0; i < 7; ++i) {
        const ChakraParam *chakra = params->chakras().at(i);
        set.value[size_t(i)] = chakra->value();
        set.asymmetry[size_t(i)] = chakra->asymmetry();
        set.align[size_t(i)] = chakra->align();
    }
    m_chakraData.append(set);
    m_selectedChakraData = m_chakraData.size() - 1;
    // The newly selected data set may belong to a person of the other sex, which needs another
    // figure.
    m_bgImage = QPixmap();
    return true;
}

// The index is stored unchecked. A value outside the list, such as -1, means that nothing is
// selected, and the code that reads it has to test the range first.
void ChakraWidgetPrivate::setSelectedChakraData(int index)
{
    m_selectedChakraData = index;
    m_bgImage = QPixmap();
}

bool ChakraWidgetPrivate::selectedChakraDataSet(ChakraDataSet &out) const
{
    if (m_selectedChakraData < 0 || m_selectedChakraData >= m_chakraData.size())
        return false;
    out = m_chakraData.at(m_selectedChakraData);
    return true;
}

// Clears the cached figure only on a real change, because this mode uses a different picture;
// setting the same value again costs no new rendering.
void ChakraWidgetPrivate::setOnlyCenters(bool only)
{
    if (only != m_onlyCenters)
        m_bgImage = QPixmap();
    m_onlyCenters = only;
}

void ChakraWidgetPrivate::setSimpleView(bool simple)
{
    if (simple != m_simpleView)
        m_bgImage = QPixmap();
    m_simpleView = simple;
}

// Only the two view modes are stored; the balance and info settings are not. The group opened here
// must be closed again, or later settings would land inside it.
void ChakraWidgetPrivate::saveToConfig(const QString &group) const
{
    AppConfig *config = AppConfig::instance();
    config->beginGroup(group);
    config->setValue(QStringLiteral("simpleview"), m_simpleView);
    config->setValue(QStringLiteral("onlyCenters"), m_onlyCenters);
    config->endGroup();
}

void ChakraWidgetPrivate::loadFromConfig(const QString &group)
{
    AppConfig *config = AppConfig::instance();
    config->beginGroup(group);
    // Goes through the setters rather than the fields so that a changed mode also clears the
    // cached body picture. A group without stored values gives the simple view with full chakras.
    setSimpleView(config->value(QStringLiteral("simpleview"), true).toBool());
    setOnlyCenters(config->value(QStringLiteral("onlyCenters"), false).toBool());
    config->endGroup();
}

// Answers for the geometry of the last painting, so the result changes with the painted size. A
// data set index outside the list gives -100, which no real radius can be.
int ChakraWidgetPrivate::computeChakraRadius(int set, int chakra) const
{
    if (set < 0 || set >= m_chakraData.size())
        return -100;
    return m_geometry.radiusByValue(m_chakraData.at(set).value.at(size_t(chakra)));
}

int ChakraWidgetPrivate::computeChakraX(int set, int chakra) const
{
    if (set < 0 || set >= m_chakraData.size())
        return -100;
    return m_geometry.xByAsymmetry(m_chakraData.at(set).asymmetry.at(size_t(chakra)));
}

// Tests only the selected data set, with the same radius and centre formulas as the drawing, so a
// hit matches what was painted. The edge counts as inside: for radius 28, a point 20 across and 20
// down is 28.28 away and misses. The search starts at chakra 1, so the lower one wins where two
// circles touch.
int ChakraWidgetPrivate::findChakraByXY(int x, int y) const
{
    if (m_selectedChakraData < 0 || m_selectedChakraData >= m_chakraData.size())
        return -1;
    const ChakraDataSet &set = m_chakraData.at(m_selectedChakraData);
    for (int i = 0; i < 7; ++i) {
        const int r = m_geometry.radiusByValue(set.value.at(size_t(i)));
        const int cx = m_geometry.xByAsymmetry(set.asymmetry.at(size_t(i)));
        const int cy = m_geometry.chakraY(i);
        if (r >= std::sqrt(double(cx - x) * (cx - x) + double(cy - y) * (cy - y)))
            return i;
    }
    return -1;
}

// Paints a pair of bands, one on each side of the centre line. The left and right arguments are
// the distances from the centre to each band's outer edge, and w is the band's width, measured
// back towards the centre. The simple view tints the full height; the other view gets a strip 20
// pixels high at the bottom.
void ChakraWidgetPrivate::drawBgZone(QPainter &painter, const QRect &rect, int left, int right, int w,
                                     const QColor &colour, bool dark) const
{
    QColor fill = colour;
    int top = rect.top();
    if (m_simpleView)
        fill.setAlpha(dark ? 60 : 30);
    else
        top = rect.bottom() - 19;
    const int c = m_geometry.centerX;
    painter.fillRect(QRect(QPoint(c - left, top), QPoint(c - left + w - 1, rect.bottom())), fill);
    painter.fillRect(QRect(QPoint(c + right - w, top), QPoint(c + right - 1, rect.bottom())), fill);
}

// The size is in device pixels. In the centres view the front figure is rendered at 9/5 of the
// size and cut to its top 5/9, which enlarges the upper body: a height of 500 becomes 900 and is
// cut back to 500. The spine, at 4/5 of the size, is 400 high and starts at 90, so it ends inside
// the cut.
QPixmap ChakraWidgetPrivate::getBgImage(QSize size, int sex) const
{
    const QString person = sex == 0 ? QStringLiteral("man") : QStringLiteral("woman");
    if (!m_onlyCenters)
        return SVGCache::toPixmap(QStringLiteral(":/images/%1-chakra%2.svg")
                                      .arg(person, m_simpleView ? QString() : QStringLiteral("-black")),
                                  size, Qt::KeepAspectRatio);
    const QPixmap figure = SVGCache::toPixmap(
        QStringLiteral(":/images/%1-front.svg").arg(person),
        QSize(qRound(9.0 * size.width() / 5), qRound(9.0 * size.height() / 5)), Qt::KeepAspectRatio);
    // Returned early, as QPainter cannot paint on a null pixmap.
    if (figure.isNull())
        return figure;
    QPixmap cut = figure.copy(0, 0, figure.width(), 5 * figure.height() / 9);
    const QPixmap spine = SVGCache::toPixmap(
        QStringLiteral(":/images/vertebras-front.svg"),
        QSize(qRound(4.0 * size.width() / 5), qRound(4.0 * size.height() / 5)), Qt::KeepAspectRatio);
    if (!spine.isNull()) {
        // The spine is placed against the cut figure: measured against the whole figure it would
        // start far down the back and run out of the picture.
        QPainter painter(&cut);
        painter.drawPixmap((figure.width() - spine.width()) / 2, 9 * cut.height() / 50, spine);
    }
    return cut;
}

// Builds a disc with a fading glow and the chakra's white symbol on it. Only the top left quarter
// is computed pixel by pixel; the other three are mirrored from it. One stored image per chakra is
// enough because only the selected data set is drawn this way.
QImage ChakraWidgetPrivate::getChakraImage(int radius, int glow, int chakra, double dpr)
{
    const int rp = chakraTrunc(radius * dpr);
    const int gp = chakraTrunc(glow * dpr);
    const int q = rp + gp;
    QImage &cached = m_chakraImages[size_t(chakra)];
    if (!cached.isNull() && cached.width() == 2 * q)
        return cached;
    // Not premultiplied, so that the loop can change a pixel's alpha without scaling its colour as
    // well.
    QImage quarter(q, q, QImage::Format_ARGB32);
    quarter.fill(chakraAltColor(chakra));
    for (int py = 0; py < q; ++py) {
        auto *line = reinterpret_cast<QRgb *>(quarter.scanLine(py));
        for (int px = 0; px < q; ++px) {
            // The centre of the whole disc is the quarter's bottom right corner, at q, q.
            const double d = std::sqrt(double(px - q) * (px - q) + double(py - q) * (py - q));
            if (d > rp) {
                const double e = d - rp;
                // The glow fades with the square of the remaining distance: with gp 20, a pixel 10
                // outside the disc gets 0.5 x 0.5 x 255, cut to 63. Testing e > gp first also
                // keeps a glow width of 0 from dividing by zero.
                const int alpha = e > gp ? 0 : chakraTrunc((1 - e / gp) * 255 * (1 - e / gp));
                line[px] = qRgba(qRed(line[px]), qGreen(line[px]), qBlue(line[px]), alpha);
            }
        }
    }
    QImage whole(2 * q, 2 * q, QImage::Format_ARGB32_Premultiplied);
    whole.fill(Qt::transparent);
    {
        QPainter painter(&whole);
        painter.drawImage(0, 0, quarter);
        painter.drawImage(q, 0, quarter.mirrored(true, false));
        painter.drawImage(0, q, quarter.mirrored(false, true));
        painter.drawImage(q, q, quarter.mirrored(true, true));
        // The symbol's square has sides of 5/4 of the radius, so its corners lie at about 0.88 of
        // the radius and stay inside the disc.
        SVGCache::render(QStringLiteral(":/images/chakra_%1_white.svg").arg(chakra + 1), &painter,
                         QRectF(q - 5 * rp / 8, q - 5 * rp / 8, 5 * rp / 4, 5 * rp / 4), Qt::KeepAspectRatio);
    }
    // Set only after the painting, which counts in device pixels; set earlier, the ratio would
    // scale all the drawing above.
    whole.setDevicePixelRatio(dpr);
    cached = whole;
    return cached;
}

// Called twice by paintTo(): first for the data sets that are not selected, as thin outlines in
// their own colours, then for the selected one, filled and on top. With nothing selected the
// second pass draws nothing.
void ChakraWidgetPrivate::drawChakras(QPainter &painter, double dpr, bool selectedPass)
{
    for (int k = 0; k < m_chakraData.size(); ++k) {
        if ((k == m_selectedChakraData) != selectedPass)
            continue;
        const ChakraDataSet &set = m_chakraData.at(k);
        for (int i = 0; i < 7; ++i) {
            const int r = m_geometry.radiusByValue(set.value.at(size_t(i)));
            const int x = m_geometry.xByAsymmetry(set.asymmetry.at(size_t(i)));
            const int y = m_geometry.chakraY(i);
            const QRect circle(x - r, y - r, 2 * r, 2 * r);
            QColor centre = chakraColor(i);
            centre.setAlpha(196);
            if (!selectedPass) {
                painter.setBrush(Qt::NoBrush);
                painter.setPen(QPen(set.color, 1));
                painter.drawEllipse(circle);
            } else if (m_simpleView) {
                painter.setPen(Qt::NoPen);
                painter.setBrush(m_onlyCenters ? QBrush(centre) : m_chakraBrushes.at(size_t(i)));
                painter.drawEllipse(circle);
                // The hover ring is drawn only in the simple view, 3 pixels outside the circle.
                if (i == m_selectedChakra) {
                    painter.setBrush(Qt::NoBrush);
                    painter.setPen(
                        QPen(chakraColor(i).darker(200), 2.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
                    painter.drawEllipse(QRect(x - r - 3, y - r - 3, 2 * r + 6, 2 * r + 6));
                }
            } else if (m_onlyCenters) {
                painter.setPen(Qt::NoPen);
                painter.setBrush(centre);
                painter.drawEllipse(circle);
            } else {
                const QImage image = getChakraImage(r, m_glowWidth, i, dpr);
                // The 20 is the glow around the disc and has to equal m_glowWidth; if only one of
                // them changes, the disc is scaled and no longer has radius r.
                painter.drawImage(QRect(x - (r + 20), y - (r + 20), 2 * (r + 20), 2 * (r + 20)), image);
            }
        }
    }
}

// Draws from back to front, so the order of the blocks decides what covers what. It also leaves
// the rectangle, geometry and caption positions behind for the hit test and the queries, even when
// the target is a picture and not the screen.
void ChakraWidgetPrivate::paintTo(QPainter &painter, const QRect &rect, bool dark)
{
    m_rect = rect;
    painter.save();
    painter.setClipRect(rect);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    m_numberFont = setupFont(painter, 10);
    m_captionFont = setupFont(painter, 12);
    if (!m_simpleView)
        m_captionFont.setWeight(75);
    painter.setFont(m_numberFont);
    // Measured for the target device, since a picture's resolution can differ from the screen's
    // and the digits must fit the margin kept for them.
    const QFontMetrics numberMetrics(m_numberFont, painter.device());
    const int numW = numberMetrics.boundingRect(QStringLiteral("0")).width();
    const int ascent = numberMetrics.ascent();
    m_geometry = ChakraGeometry::compute(rect, numW, int(m_numberFont.wordSpacing()));
    const ChakraGeometry &g = m_geometry;
    const int zoneW = g.zoneWidth();
    const int x1 = rect.left();
    const int y1 = rect.top();
    const int x2 = rect.right();
    const int y2 = rect.bottom();
    const int w = rect.width();
    const int h = rect.height();
    const double dpr = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;

    if (!m_simpleView) {
        if (m_bgPhotoSize != QSize(w, h)) {
            const QImage photo(QStringLiteral(":/images/chakrasbg.jpg"));
            m_bgPhoto = photo.isNull()
                ? QPixmap()
                : QPixmap::fromImage(photo.scaled(QSize(qRound(w * dpr), qRound(h * dpr)),
                                                  Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation));
            m_bgPhoto.setDevicePixelRatio(dpr);
            // Noted even when the photo could not be loaded, so the attempt is not repeated until
            // the chart's size changes.
            m_bgPhotoSize = QSize(w, h);
        }
        if (!m_bgPhoto.isNull()) {
            const QSizeF logical = QSizeF(m_bgPhoto.size()) / dpr;
            const int dx = chakraTrunc((w - logical.width()) * 0.5);
            const int dy = chakraTrunc((h - logical.height()) * 0.5);
            painter.drawPixmap(QRect(QPoint(dx, dy), QPoint(x2 + 1, y2 + 1)), m_bgPhoto);
        }
    }

    drawBgZone(painter, rect, zoneW, zoneW, zoneW, ZoneColors::ZGreen, dark);
    drawBgZone(painter, rect, 2 * zoneW, 2 * zoneW, zoneW, ZoneColors::ZDarkYellow, dark);
    // The outer bands start where the dark yellow ones end and reach one largest radius past the
    // outermost circle centre. With leftX 54, largest radius 43 and zones of 131, the left one
    // runs from x 11 to 186, and the dark yellow begins at 187.
    drawBgZone(painter, rect, g.centerX - g.leftX + g.maxRadius, g.maxRadius - g.centerX + g.rightX,
               g.maxRadius - 2 * zoneW + g.width / 2, ZoneColors::ZRed, dark);

    // The figure follows the selected data set, else the first one loaded; an empty chart shows
    // the figure for 0.
    int sex = 0;
    if (m_selectedChakraData >= 0 && m_selectedChakraData < m_chakraData.size())
        sex = m_chakraData.at(m_selectedChakraData).sex;
    else if (!m_chakraData.isEmpty())
        sex = m_chakraData.first().sex;
    // The body picture is kept per height and device pixel ratio: a picture for a report at
    // another scale never reuses the screen's rendering.
    if (m_bgImage.isNull() || chakraTrunc(m_bgImage.height() / m_bgImage.devicePixelRatio()) != h - g.step
        || !qFuzzyCompare(m_bgImage.devicePixelRatio(), dpr)) {
        // Rendered in device pixels and then given the ratio, so it is sharp and still takes up
        // its logical size. The height leaves out one step, half of it above the figure: 650 with
        // a step of 86 leaves 564, starting at 43.
        m_bgImage = getBgImage(QSize(qRound(w * dpr), qRound((h - g.step) * dpr)), sex);
        m_bgImage.setDevicePixelRatio(dpr);
        ++m_bodyRenders;
    }
    m_bodyRect = QRect();
    if (!m_bgImage.isNull()) {
        const QPoint bodyAt(chakraTrunc(x1 + (w - m_bgImage.width() / m_bgImage.devicePixelRatio()) * 0.5),
                            y1 + g.step / 2);
        painter.drawPixmap(bodyAt, m_bgImage);
        m_bodyRect = QRect(bodyAt, (QSizeF(m_bgImage.size()) / m_bgImage.devicePixelRatio()).toSize());
    }

    QColor gridColour = ProgramColors::PLightGray;
    if (dark || !m_simpleView)
        gridColour = QColor(255, 255, 255, 128);
    const QPen gridPen(gridColour, m_simpleView ? 1 : 2, Qt::DashLine);
    painter.setPen(gridPen);
    // These mark the edges of the green zone and the centre positions for asymmetries of +3 and
    // -3.
    for (int x : { g.centerX - zoneW, g.centerX + zoneW, g.leftX, g.rightX })
        painter.drawLine(x, y1, x, y2);
    const int captionTop = y2 - 7 * g.step;
    // The captions begin at the level of chakra 7. In the simple view they may reach down to just
    // above chakra 4, in the other view only to just above chakra 6.
    const int captionBottom = m_simpleView ? y2 - 4 * g.step - 1 : y2 - 6 * g.step - 1;
    const QString format = QStringLiteral("%1\n%2\n%3\n%4");
    const QString left = format.arg(QCoreApplication::translate("ChakraWidgetPrivate", "Extravert"),
                                    QCoreApplication::translate("ChakraWidgetPrivate", "Social life"),
                                    QCoreApplication::translate("ChakraWidgetPrivate", "Toward others"),
                                    QCoreApplication::translate("ChakraWidgetPrivate", "Work"));
    const QString right = format.arg(QCoreApplication::translate("ChakraWidgetPrivate", "Introvert"),
                                     QCoreApplication::translate("ChakraWidgetPrivate", "Inner emotions"),
                                     QCoreApplication::translate("ChakraWidgetPrivate", "Toward oneself"),
                                     QCoreApplication::translate("ChakraWidgetPrivate", "Home"));
    // The chart is not mirrored in right-to-left layouts (positive asymmetry stays on the left), so
    // each block keeps to its outer edge there too: without AlignAbsolute a right-to-left painter
    // would turn the alignments round and push both blocks against the figure.
    const int leftFlags
        = Qt::AlignAbsolute | Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap | Qt::TextDontClip;
    const int rightFlags
        = Qt::AlignAbsolute | Qt::AlignRight | Qt::AlignVCenter | Qt::TextWordWrap | Qt::TextDontClip;
    // Each block stays between its two dashed lines: the inner end keeps two pixels off the line at
    // the green zone, and a block whose longest word is wider than that space (long words in
    // German or Greek on a narrow chart) takes a smaller font rather than run across the line.
    const QRect leftBox(QPoint(g.leftX + 2, captionTop), QPoint(g.centerX - zoneW - 2, captionBottom));
    const QRect rightBox(QPoint(g.centerX + zoneW + 2, captionTop),
                         QPoint(2 * g.centerX - g.leftX - 3, captionBottom));
    // Shrunk on a copy, because the alignment text further down still uses m_captionFont at its
    // full size.
    QFont captionFont = m_captionFont;
    const auto fits = [&](const QFont &font) {
        // Wrapping breaks only between words, so a text wider than its box holds a single word
        // that is too long.
        const QFontMetrics metrics(font, painter.device());
        return metrics.boundingRect(leftBox, leftFlags, left).width() <= leftBox.width()
            && metrics.boundingRect(rightBox, rightFlags, right).width() <= rightBox.width();
    };
    // Half-point steps stop at 7/12 of the starting size, so 12 points can go down to 7; a word
    // still too wide there is drawn as it is. A font sized in pixels reports -1 here and is not
    // shrunk.
    const qreal smallest = captionFont.pointSizeF() * 7 / 12;
    while (!fits(captionFont) && captionFont.pointSizeF() - 0.5 >= smallest)
        captionFont.setPointSizeF(captionFont.pointSizeF() - 0.5);
    // Where the captions' lines of text will stand: the chakra lines stop short of them, so that
    // no dashed line runs through a word.
    const QFontMetrics captionMetrics(captionFont, painter.device());
    const QRect leftText = captionMetrics.boundingRect(leftBox, leftFlags, left);
    const QRect rightText = captionMetrics.boundingRect(rightBox, rightFlags, right);

    const QColor textColour = dark ? ProgramColors::POffWhite : ProgramColors::PDarkGray;
    if (m_simpleView) {
        painter.setPen(QPen(textColour, 1, Qt::DashLine));
        painter.drawLine(g.centerX, y1, g.centerX, y2);
        for (int i = 0; i < 7; ++i) {
            const int y = g.chakraY(i);
            painter.setPen(textColour);
            // drawText() takes the baseline, so half the ascent is added to centre the digit on
            // its line.
            painter.drawText(QPoint(x1 + 2, y + ascent / 2), QString::number(i + 1));
            painter.drawText(QPoint(x2 - numW - 2, y + ascent / 2), QString::number(i + 1));
            painter.setPen(QPen(chakraColor(i), 1, Qt::DashLine));
            int from = x1 + numW + 4;
            const int to = x2 - numW - 4;
            // The line is drawn in pieces, left to right, so the left caption must come first. If
            // its words cover x 56 to 150 and the line starts at 11, the first piece ends at 53
            // and the next begins at 153. A level that passes above or below the words is not
            // broken.
            for (const QRect &words : { leftText, rightText }) {
                if (y < words.top() - 1 || y > words.bottom() + 1)
                    continue;
                if (words.left() - 3 > from)
                    painter.drawLine(from, y, words.left() - 3, y);
                from = qMax(from, words.right() + 3);
            }
            if (to > from)
                painter.drawLine(from, y, to, y);
        }
    } else {
        painter.setPen(gridPen);
        painter.drawLine(g.centerX + 2 * zoneW, y1, g.centerX + 2 * zoneW, y2);
        painter.drawLine(g.centerX - 2 * zoneW, y1, g.centerX - 2 * zoneW, y2);
    }

    painter.setPen(dark || !m_simpleView ? ProgramColors::POffWhite : ProgramColors::PDarkGray);
    painter.setFont(captionFont);
    // The last argument receives the area the text really took, wrapped lines included.
    painter.drawText(leftBox, leftFlags, left, &m_leftCaptionRect);
    painter.drawText(rightBox, rightFlags, right, &m_rightCaptionRect);

    painter.setFont(m_numberFont);
    // Turned on only now: circles need smooth edges, while the straight lines before stay crisp
    // without it.
    painter.setRenderHint(QPainter::Antialiasing, true);
    drawChakras(painter, dpr, false);
    drawChakras(painter, dpr, true);

    if (m_showBalance) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(255, 255, 255, 190));
        // The same sums as radiusByValue() for 5 and xByAsymmetry() for 0, so a chakra with those
        // values is covered exactly by its balance circle. Radii from 5 to 43 give 28.
        const int rb = g.minRadius + chakraTrunc((g.maxRadius - g.minRadius) * 5 * 0.125);
        const int cx = g.rightX - chakraTrunc(g.width * 3 / 6.0);
        for (int i = 0; i < 7; ++i) {
            const int y = g.chakraY(i);
            painter.drawEllipse(QRect(cx - rb, y - rb, 2 * rb, 2 * rb));
        }
    }

    // Shows the selected data set's average with its fraction cut off, so 87.9 reads 87%.
    if (m_showInfo && m_selectedChakraData >= 0 && m_selectedChakraData < m_chakraData.size()) {
        painter.setFont(m_captionFont);
        painter.setPen(m_simpleView ? ProgramColors::PLightBlue : ProgramColors::POffWhite);
        // Kept at the left, as the chart is not mirrored: a right-to-left painter would turn a
        // plain left alignment round and push the text's start past the chart's right edge.
        painter.drawText(rect.translated(10, 0), Qt::AlignAbsolute | Qt::AlignLeft | Qt::AlignTop,
                         QStringLiteral("%1 %2%")
                             .arg(QCoreApplication::translate("ChakraWidgetPrivate", "Alignment"))
                             .arg(chakraTrunc(m_chakraData.at(m_selectedChakraData).midAlign)));
    }
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setClipping(false);
    painter.restore();
}

QPixmap ChakraWidgetPrivate::getAsPicture(QSize size, double scale)
{
    // A default QSize is -1 x -1, so leaving the size out gives 900 x 650. A zero width or height
    // is not replaced.
    if (size.width() < 0 || size.height() < 0)
        size = QSize(DefaultWidth, DefaultHeight);
    QPixmap pixmap = blankPicture(size, scale);
    QPainter painter(&pixmap);
    // Pictures use the light colours whatever the theme. The stored geometry now belongs to the
    // picture, so an on-screen chart has to be painted again before its hit test fits.
    paintTo(painter, QRect(QPoint(0, 0), size), false);
    painter.end();
    return pixmap;
}
