// Drawing of the finger panel: paintTo() for every target, the widget frame, and pictures.

#include "fingerpanel.h"

#include "drawingutils.h"
#include "geometry.h"
#include "programcolors.h"
#include "svgcache.h"
#include "thememanager.h"

#include <QPainter>
#include <QPainterPath>
#include <QTransform>
#include <QtMath>

#include <cmath>

namespace {
// Adds the triangle centre-p1-p2 turning the same way as every other triangle of the path, so
// the winding rule covers overlaps once instead of cancelling them.
void addMaskTriangle(QPainterPath &path, const QPoint &centre, const QPoint &p1, const QPoint &p2)
{
    // The first factor is widened so the products are computed in 64 bits. With the centre at
    // (0,0), p1 (10,0) and p2 (0,10) give 100; swapping the two points gives -100.
    const qint64 cross = qint64(p1.x() - centre.x()) * (p2.y() - centre.y())
        - qint64(p1.y() - centre.y()) * (p2.x() - centre.x());
    // Zero means that the three points lie on one line, so there is no area to fill.
    if (cross == 0)
        return;
    // Exchanging the outer points reverses the turn, so a negative cross product ends up as a
    // triangle with a positive one.
    const QPolygon triangle = cross > 0 ? QPolygon({ centre, p1, p2 }) : QPolygon({ centre, p2, p1 });
    path.addPolygon(triangle);
    path.closeSubpath();
}

QColor captionColour(FingerType::Type finger)
{
    return int(finger) < 5 ? ProgramColors::PLightBlue : ProgramColors::PLightGreen;
}
} // namespace

QPainterPath FingerPanel::sectorMaskPath() const
{
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    // No selection means that nothing is dimmed, not that every sector is.
    if (m_selectedSectors.isEmpty() || m_original.isNull())
        return path;
    // The triangles end in a straight chord, which is nearer than their corners, so the length
    // needs a reserve. For a 300x200 picture it is 600; a sector of 60 degrees then has its chord
    // about 519 from the centre, beyond the picture's diagonal of about 361.
    const double length = 2.0 * qMax(m_original.width(), m_original.height());
    const QPoint centre(int(m_ellipse.cx), int(m_ellipse.cy));
    const QVector<FingerPanelSector> &sectors = m_sectors[m_useStatSectors ? 1 : 0];
    for (int i = 0; i < sectors.size(); ++i) {
        // The path collects the sectors to be dimmed, so the selected ones are left out. The
        // indices refer to the list in use, statistical or not.
        if (m_selectedSectors.contains(i))
            continue;
        // Sector angles count from the ellipse's axis; adding theta turns them into image angles,
        // so 0.5 with a theta of 0.2 becomes 0.7.
        const QPoint start = calcPolarPointRad(centre, sectors.at(i).startAngle + m_ellipse.theta, length);
        const QPoint end = calcPolarPointRad(centre, sectors.at(i).endAngle + m_ellipse.theta, length);
        addMaskTriangle(path, centre, start, end);
    }
    return path;
}

// Built on first use and then kept. The cache does not record which palette or picture it came
// from, so code that changes the palette or the images must also reset m_darkImage, or the old
// picture stays on screen.
const QImage &FingerPanel::darkBackgroundImage() const
{
    if (m_darkImage.isNull()) {
        const QImage &source = m_showImagePalette == PALETTE_OLD ? m_energy : m_contrast;
        // Pure white (the background level of the palettes) becomes transparent.
        QImage argb = source.convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < argb.height(); ++y) {
            auto *line = reinterpret_cast<QRgb *>(argb.scanLine(y));
            for (int x = 0; x < argb.width(); ++x) {
                // Only opaque, exact white matches; a nearly white pixel such as 0xFFFEFEFE keeps
                // its colour.
                if (line[x] == 0xFFFFFFFFu)
                    line[x] = 0;
            }
        }
        m_darkImage = argb.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }
    return m_darkImage;
}

const QImage &FingerPanel::screenImage(const QImage &source) const
{
    if (source.format() != QImage::Format_Indexed8)
        return source;
    // A cache of one entry: a different source replaces it, and with it the image behind a
    // reference returned earlier. Keeping a copy of the source holds its shared data, so a later
    // write to the panel's image detaches and changes the key.
    if (m_screenImage.isNull() || m_screenSource.cacheKey() != source.cacheKey()) {
        m_screenImage = source.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        m_screenSource = source;
    }
    return m_screenImage;
}

// Works from the outside in: the caption takes its band off the rectangle, then either the
// placeholder or the picture fills the rest, and the overlays and the state icon follow. The
// painter's state is restored at the end. Although const, it records the picture and number
// rectangles of the latest call, whatever the target was.
void FingerPanel::paintTo(QPainter &painter, QRect rect, bool dark) const
{
    m_lastImageRect = QRect();
    m_lastNumberRects.clear();
    if (m_showFingerName) {
        painter.save();
        painter.setFont(m_nameFont);
        const int band = captionBandHeight(painter.fontMetrics());
        // QRect's bottom() is the last row inside, hence the +1. In a rectangle of rows 0 to 119 a
        // band of 21 covers rows 99 to 119, and the picture keeps rows 0 to 98.
        const QRect bandRect(rect.left(), rect.bottom() - band + 1, rect.width(), band);
        painter.fillRect(bandRect, captionColour(m_finger));
        painter.setPen(ProgramColors::POffWhite);
        // Only a null override falls back to the finger's own name; an empty but non-null string
        // gives a band without text.
        const QString caption
            = m_overrideFingerName.isNull() ? FingerType::name(m_finger) : m_overrideFingerName;
        drawFitText(painter, bandRect, Qt::AlignCenter, caption);
        painter.restore();
        rect.setBottom(rect.bottom() - band);
    }

    if (m_original.isNull()) {
        painter.fillRect(rect, dark ? Qt::black : Qt::white);
        if (m_noImageFile.isNull()) {
            painter.save();
            painter.setFont(m_nameFont);
            // Light grey on the dark theme's black, as the other texts drawn there: the dark grey
            // of the light theme hardly reads on black.
            painter.setPen(dark ? ProgramColors::PLightGray : ProgramColors::PDarkGray);
            drawFitText(painter, rect.adjusted(10, 10, -10, -10), Qt::AlignCenter | Qt::TextWordWrap,
                        m_noImageText);
            painter.restore();
        } else {
            SVGCache::render(m_noImageFile, &painter, QRectF(rect.adjusted(5, 5, -5, -5)),
                             Qt::KeepAspectRatio);
        }
        // Without a picture the overlays and the state icon are not drawn either.
        return;
    }

    painter.save();
    // The grey palette has a black background in the light theme too. The mask and the sector
    // numbers below follow this flag, not the theme alone.
    const bool darkBackground = dark || m_showImagePalette == PALETTE_GREY;
    painter.fillRect(rect, darkBackground ? Qt::black : Qt::white);
    painter.setClipRect(rect, Qt::IntersectClip);

    // The grey palette comes first, whatever the theme. On a dark background darkBackgroundImage()
    // makes the choice between energy and contrast itself.
    const QImage *image = &m_contrast;
    if (m_showImagePalette == PALETTE_GREY)
        image = &m_original;
    else if (dark)
        image = &darkBackgroundImage();
    else if (m_showImagePalette == PALETTE_OLD)
        image = &m_energy;

    const QSize imageSize = m_original.size();
    const QSize scaled = imageSize.scaled(rect.size(), Qt::KeepAspectRatio);
    // A 300x400 image in a 600x200 rectangle at the origin is scaled to 150x200 and gets left 224
    // and top -1. The clip cuts off row -1, and row 199 shows the background.
    const int left = (rect.left() + rect.right()) / 2 - scaled.width() / 2;
    const int top = (rect.top() + rect.bottom()) / 2 - scaled.height() / 2;
    const QRect imageRect(QPoint(left, top), scaled);
    m_lastImageRect = imageRect;
    painter.drawImage(imageRect, screenImage(*image));
    const double scaleX = double(scaled.width()) / imageSize.width();
    const double scaleY = double(scaled.height()) / imageSize.height();
    // Qt applies the operation added last to the points first, so they are scaled and then
    // shifted. With a left of 224 and a scale of 0.5, image x 100 lands at 274.
    QTransform toPanel;
    toPanel.translate(left, top);
    toPanel.scale(scaleX, scaleY);

    if (painter.device() && painter.device()->devicePixelRatioF() > 1)
        painter.setRenderHint(QPainter::Antialiasing, true);

    const double length = 2.0 * qMax(imageSize.width(), imageSize.height());
    // A default ellipse has zero axes and counts as absent. The sectors need it too, because their
    // centre and rotation come from it.
    const bool ellipseValid = m_ellipse.axisA > 0 && m_ellipse.axisB > 0;

    // Everything drawn over the picture stays on it: in a panel of another shape than the image
    // (a wide row, a tall column) the picture is centred with bands beside it, and rays, numbers,
    // mask and centre lines belong to the picture, not to the bands.
    // The centring may leave one column or row of the rectangle beside the picture.
    const QRect overlayRect = imageRect.adjusted(-1, -1, 1, 1) & rect;
    painter.save();
    painter.setClipRect(overlayRect, Qt::IntersectClip);

    // Drawn before the lines and numbers, so these stay unveiled over the dimmed sectors.
    if (!m_selectedSectors.isEmpty()) {
        QColor maskColour = darkBackground ? Qt::black : Qt::white;
        maskColour.setAlpha(230);
        painter.fillPath(toPanel.map(sectorMaskPath()), maskColour);
    }

    if (m_showEllipse && ellipseValid) {
        painter.save();
        // Combined with the painter's own transform, so a caller's scaling or offset stays in
        // force. From here on, lengths and pen widths are in image pixels.
        painter.setTransform(toPanel, true);
        painter.translate(m_ellipse.cx, m_ellipse.cy);
        painter.rotate(qRadiansToDegrees(m_ellipse.theta));
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(ProgramColors::PDarkGreen, 0.5));
        painter.drawEllipse(QRect(-int(m_ellipse.axisA), -int(m_ellipse.axisB), int(2 * m_ellipse.axisA),
                                  int(2 * m_ellipse.axisB)));
        painter.setPen(QPen(ProgramColors::PDarkBlue, 0.5));
        painter.drawLine(QPointF(0, 0), QPointF(length, 0));
        painter.restore();
    }

    if (m_showCenter) {
        painter.setPen(QPen(ProgramColors::PDarkGreen, 0.5));
        painter.setBrush(Qt::NoBrush);
        const QPointF centre = toPanel.map(QPointF(m_imageCenter));
        painter.drawLine(QPointF(centre.x(), overlayRect.top()), QPointF(centre.x(), overlayRect.bottom()));
        painter.drawLine(QPointF(overlayRect.left(), centre.y()), QPointF(overlayRect.right(), centre.y()));
        painter.drawEllipse(centre, 58 * scaleX, 58 * scaleY);
    }

    if (m_showContours && !m_innerContour.isEmpty()) {
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(ProgramColors::PDarkBlue, 1));
        painter.drawPolygon(toPanel.map(QPolygonF(m_innerContour)));
        painter.drawPolygon(toPanel.map(QPolygonF(m_outerContour)));
    }

    if (m_showSectors && ellipseValid) {
        painter.setFont(m_sectorFont);
        painter.setPen(QPen(ProgramColors::PRed, 1));
        // Points are rotated by theta, moved to the ellipse centre and then mapped to the panel,
        // in that order. The centre is cut to whole pixels as in sectorMaskPath(), so that the
        // rays start where the mask's triangles do.
        QTransform sectorToPanel;
        sectorToPanel.rotateRadians(m_ellipse.theta);
        sectorToPanel *= QTransform::fromTranslate(int(m_ellipse.cx), int(m_ellipse.cy));
        sectorToPanel *= toPanel;
        const QFontMetrics metrics = painter.fontMetrics();
        const int h = metrics.height();
        const int w = metrics.horizontalAdvance(QLatin1Char('0'));
        // The margin keeps the numbers off the edge. On a very small picture it leaves an invalid
        // rectangle, and the numbers are then placed from the picture's middle.
        const QRect numberArea = overlayRect.adjusted(w, h, -w, -h);
        const QPointF origin = sectorToPanel.map(QPointF(0, 0));
        const QVector<FingerPanelSector> &sectors = m_sectors[m_useStatSectors ? 1 : 0];
        // Positions are collected first and the numbers written after the loop, so that no later
        // ray crosses a number.
        QVector<QPoint> numberAt;
        numberAt.reserve(sectors.size());
        for (int i = 0; i < sectors.size(); ++i) {
            const FingerPanelSector &sector = sectors.at(i);
            painter.drawLine(
                origin,
                sectorToPanel.map(QPointF(calcPolarPointRad(QPoint(0, 0), sector.startAngle, length))));
            // The plain mean of both angles would point the wrong way for a sector that passes the
            // zero angle: 6.0 and 0.3 give 3.15, the opposite side.
            const double middle = sector.startAngle + getAngularSize(sector.startAngle, sector.endAngle) / 2;
            const QPoint far = sectorToPanel
                                   .map(QPointF(std::trunc(length * std::cos(middle)),
                                                std::trunc(length * std::sin(middle))))
                                   .toPoint();
            const QPoint at = numberArea.isValid() ? intersectLineAndRect(far, origin.toPoint(), numberArea)
                                                   : overlayRect.center();
            // The whole number on the picture: a number of two digits at its right edge moves in.
            const QString number = QString::number(i + 1);
            // With a digit width of 8, a line height of 16 and an ascent of 12, a position of
            // (100,50) gives a box starting at (96,46).
            QRect box(at.x() - w / 2, at.y() + h / 2 - metrics.ascent(), metrics.horizontalAdvance(number),
                      metrics.ascent() + metrics.descent());
            if (box.right() > overlayRect.right())
                box.moveRight(overlayRect.right());
            // Left is checked after right, and top after bottom, so a number larger than the
            // picture keeps its beginning visible.
            if (box.left() < overlayRect.left())
                box.moveLeft(overlayRect.left());
            if (box.bottom() > overlayRect.bottom())
                box.moveBottom(overlayRect.bottom());
            if (box.top() < overlayRect.top())
                box.moveTop(overlayRect.top());
            // drawText() expects the baseline, which lies one ascent below the top of the box.
            numberAt.append(QPoint(box.left(), box.top() + metrics.ascent()));
            m_lastNumberRects.append(box);
        }
        // The rays' red reads on white but hardly on black (a contrast of under 4:1): on a black
        // background the numbers take a light tint of it, which reads at the small number size.
        if (darkBackground)
            painter.setPen(QPen(ProgramColors::PSectorNumberOnDark, 1));
        for (int i = 0; i < numberAt.size(); ++i)
            painter.drawText(numberAt.at(i), QString::number(i + 1));
        painter.setPen(QPen(ProgramColors::PRed, 1));
        // With the ellipse shown, its axis has already been drawn; otherwise it is added here,
        // since the sector angles count from it.
        if (!m_showEllipse) {
            painter.setPen(QPen(ProgramColors::PDarkBlue, 1));
            painter.drawLine(origin, sectorToPanel.map(QPointF(length, 0)));
        }
    }
    // Ends the clip to the picture, because the state icon sits in the corner of the whole area
    // and may lie beside the picture.
    painter.restore();

    const QIcon *stateIcon = m_panelState == IMG_OK ? &m_okIcon
        : m_panelState == IMG_WARNING               ? &m_warnIcon
                                                    : nullptr;
    if (stateIcon) {
        QRect iconRect(QPoint(0, 0), m_stateIconSize);
        iconRect.moveBottomRight(QPoint(rect.right() - 2, rect.bottom() - 2));
        stateIcon->paint(&painter, iconRect, Qt::AlignCenter, QIcon::Normal);
    }
    painter.restore();
}

void FingerPanel::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    // The theme manager is asked only if it exists; without one the panel paints in its light
    // look.
    const bool dark = ThemeManager::exists() && ThemeManager::instance()->dark();
    QPainter painter(this);
    const QRect contents = contentsRect();
    paintTo(painter, contents, dark);
    painter.setBrush(Qt::NoBrush);
    // The half-pixel offset centres a pen of width 1 on the outermost pixels: for contents 100
    // wide the lines run at 0.5 and 99.5. The outline comes after paintTo(), whose background fill
    // would cover it.
    const QRectF outline(contents.left() + 0.5, contents.top() + 0.5, contents.width() - 1,
                         contents.height() - 1);
    if (!m_active) {
        painter.setPen(QPen(dark ? ProgramColors::PDarkGray : ProgramColors::PLightGray, 1));
        painter.drawRect(outline);
        return;
    }
    painter.setPen(dark || m_showImagePalette == PALETTE_GREY ? m_activePenDark : m_activePenLight);
    painter.drawRect(outline);
    painter.drawRect(outline.adjusted(1, 1, -1, -1));
}

QPixmap FingerPanel::renderToPixmap(bool withSectorNames) const
{
    if (m_original.isNull())
        return QPixmap();
    // The pixmap's height depends on the font's line height, so the metrics are taken from a tiny
    // image before the pixmap exists.
    QImage probe(1, 1, QImage::Format_RGB32);
    const int lineHeight = QFontMetrics(m_nameFont, &probe).height();
    // Must agree with captionBandHeight(), so that paintTo() is left with exactly the image's size
    // and draws it unscaled. A 300x400 image with a line height of 15 has a band of 21; five
    // sector names add 75, giving 300x496.
    const int band = m_showFingerName ? lineHeight * 7 / 5 : 0;
    const QVector<FingerPanelSector> &sectors = m_sectors[m_useStatSectors ? 1 : 0];
    // The list of names is written only for the ordinary sectors, not for the statistical ones.
    const bool names = withSectorNames && !m_useStatSectors;
    const int width = m_original.width();
    const int height = m_original.height() + band + (names ? lineHeight * sectors.size() : 0);
    QPixmap pixmap(width, height);
    pixmap.fill(Qt::white);
    QPainter painter(&pixmap);
    paintTo(painter, QRect(0, 0, width, m_original.height() + band), false);
    if (names) {
        painter.setFont(m_nameFont);
        painter.setPen(ProgramColors::PDarkGray);
        const QFontMetrics metrics = painter.fontMetrics();
        int y = m_original.height() + band;
        for (int j = 0; j < sectors.size(); ++j) {
            const QString text = QStringLiteral("%1. %2").arg(j + 1).arg(sectors.at(j).name);
            painter.drawText(QRect(0, y, width, lineHeight), 0,
                             metrics.elidedText(text, Qt::ElideRight, width));
            y += lineHeight;
        }
    }
    return pixmap;
}

bool FingerPanel::saveAsPicture(const QString &fileName, bool withSectorNames) const
{
    const QPixmap pixmap = renderToPixmap(withSectorNames);
    return !pixmap.isNull() && pixmap.save(fileName, "PNG");
}
