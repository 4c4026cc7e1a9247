/*
 * Shows one finger picture with optional overlays and reports clicks on the panel or its edit
 * button. Pictures enter through load(), setOriginalImage() or setPicture(); only the last
 * computes the colour palettes. loadAnalysis() adds contour and ellipse in picture coordinates.
 * composedImage() joins picture, palette and overlays at picture size, and both the screen and the
 * pixmap output are made from it, so they show the same content at different scales.
 */
#include "fingerpanel.h"

#include "calcparams.h"
#include "colortable.h"
#include "fingerparam.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtMath>

FingerPanel::FingerPanel(FingerType::Type finger, int index, QWidget *parent)
    : QFrame(parent)
    , m_finger(finger)
    , m_index(index)
    , m_title(new QLabel(FingerType::name(finger), this))
    , m_image(new QLabel(this))
    , m_edit(new QToolButton(this))
{
    setFrameShape(QFrame::StyledPanel);
    setObjectName(QStringLiteral("FingerPanel_%1").arg(int(finger)));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(2);
    auto *top = new QHBoxLayout();
    top->addWidget(m_title, 1);
    m_edit->setIcon(QIcon(QStringLiteral(":/images/icons/square-edit-outline.svg")));
    m_edit->setToolTip(tr("Edit"));
    m_edit->setAutoRaise(true);
    // Hidden until setEditing(true).
    m_edit->hide();
    top->addWidget(m_edit);
    layout->addLayout(top);
    m_image->setAlignment(Qt::AlignCenter);
    m_image->setMinimumSize(80, 60);
    // Ignored keeps the pixmap's own size out of the layout; otherwise the scaled picture would
    // set the size it is scaled to.
    m_image->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    layout->addWidget(m_image, 1);
    connect(m_edit, &QToolButton::clicked, this, [this] { emit editButtonClicked(m_finger); });
}

// Makes a panel without a finger: FINGER_1R and index -1 only fill the fields, and the title is
// emptied until load() sets it.
FingerPanel::FingerPanel(QWidget *parent)
    : FingerPanel(FingerType::FINGER_1R, -1, parent)
{
    m_title->clear();
}

// A null param empties title and picture but keeps the finger, so click signals still carry the
// previous one.
void FingerPanel::load(const FingerParam *param)
{
    m_finger = param ? param->finger() : m_finger;
    m_title->setText(param ? param->name() : QString());
    m_original = param ? param->pictureEnergy() : QImage();
    m_picture = m_original;
    m_selectedSectors.clear();
    showPicture();
}

void FingerPanel::setText(const QString &text)
{
    m_picture = QImage();
    m_image->setPixmap(QPixmap());
    m_image->setWordWrap(true);
    // Must come before the text: the setter ends in showPicture(), which clears the label when
    // there is no picture. The null centre also lets the next setPicture() choose a new one.
    setImageCenter(QPoint());
    m_image->setText(text);
}

QString FingerPanel::text() const
{
    return m_image->text();
}

// Sectors add up over several calls, each listed once; a negative number clears the selection.
void FingerPanel::setSelectedSector(int sector)
{
    if (sector < 0)
        m_selectedSectors.clear();
    else if (!m_selectedSectors.contains(sector))
        m_selectedSectors.append(sector);
    update();
}

void FingerPanel::setOriginalImage(const QImage &image)
{
    m_original = image;
    m_picture = image;
    showPicture();
}

// Takes the picture as grey levels and derives both colour palettes from the spectrum given with
// it. The original image is left as it is, and with update false the label keeps the old picture
// until the next redraw.
void FingerPanel::setPicture(const QImage &image, const std::array<int, 256> &spectrum, bool paletteOption,
                             bool update)
{
    QImage gray = image;
    // Palettes are applied by index, so other formats are first reduced to grey levels that serve
    // as the indexes: level 200 becomes index 200.
    if (gray.format() != QImage::Format_Indexed8) {
        const QImage source = image.convertToFormat(QImage::Format_Grayscale8);
        gray = QImage(source.size(), QImage::Format_Indexed8);
        // Copied row by row, as rows are padded to a multiple of four bytes: 317 pixels take 320
        // bytes.
        for (int y = 0; y < source.height(); ++y)
            memcpy(gray.scanLine(y), source.constScanLine(y), static_cast<size_t>(source.width()));
    }
    QVector<QRgb> grays(256);
    for (int i = 0; i < 256; ++i)
        grays[i] = qRgb(i, i, i);
    gray.setColorTable(grays);
    m_picture = gray;
    m_spectrum = spectrum;
    m_energyPalette = calcEnergyPalette(spectrum, paletteOption);
    m_contrastPalette = calcEnergyPaletteNew(spectrum, paletteOption);
    // Only a null centre is replaced, so one set earlier survives a change of picture. A 320 x 240
    // picture gets (160, 120).
    if (m_imageCenter.isNull()) {
        m_imageCenter = QPoint(gray.width() / 2, gray.height() / 2);
        emit imageCenterChanged();
    }
    if (update)
        showPicture();
}

void FingerPanel::loadAnalysis(const CalcParams &record)
{
    m_contour.clear();
    // The count is capped at ContourPoints, so a larger CountourSize in the record reads no
    // further.
    for (int i = 0; i < record.CountourSize && i < CalcParams::ContourPoints; ++i)
        m_contour << QPointF(record.contour[i].outerX, record.contour[i].outerY);
    m_ellipse[0] = record.CX;
    m_ellipse[1] = record.CY;
    m_ellipse[2] = record.AxisA;
    m_ellipse[3] = record.AxisB;
    m_ellipse[4] = record.Theta;
    m_sectors = record.sectors;
    m_statSectors = record.statSectors;
    showPicture();
}

void FingerPanel::setUseStatSectors(bool on)
{
    m_useStatSectors = on;
}

QVector<QRgb> FingerPanel::getCurrentImagePalette() const
{
    switch (m_showImagePalette) {
    case GrayPalette: {
        QVector<QRgb> grays(256);
        for (int i = 0; i < 256; ++i)
            grays[i] = qRgb(i, i, i);
        return grays;
    }
    case EnergyPalette:
        return m_energyPalette;
    case ContrastPalette:
        return m_contrastPalette;
    default:
        return {};
    }
}

namespace {
// Half the arm length of the image centre cross, in picture pixels.
constexpr int CenterMarkHalf = 10;
} // namespace

// Draws in picture pixels, so contour, ellipse and centre need no conversion; scaling to the
// screen comes later. Without a picture the result is a null image, which the callers test for or
// avoid.
QImage FingerPanel::composedImage() const
{
    if (m_picture.isNull())
        return {};
    // The colour table is set on this copy, so m_picture keeps its greys and the palette can be
    // switched again.
    QImage coloured = m_picture;
    const QVector<QRgb> palette = getCurrentImagePalette();
    // Pictures given without a spectrum keep their own colours.
    if (!m_energyPalette.isEmpty() && palette.size() == 256 && coloured.format() == QImage::Format_Indexed8)
        coloured.setColorTable(palette);
    // QPainter cannot paint on an indexed image, so the colours are resolved before the overlays
    // are drawn.
    QImage result = coloured.convertToFormat(QImage::Format_ARGB32);
    QPainter painter(&result);
    painter.setRenderHint(QPainter::Antialiasing);
    // Fewer than three points make no area to outline.
    if (m_showContours && m_contour.size() > 2) {
        painter.setPen(QPen(Qt::white, 1));
        painter.drawPolygon(m_contour);
    }
    if (m_showEllipse && m_ellipse[2] > 0 && m_ellipse[3] > 0) {
        painter.save();
        painter.translate(m_ellipse[0], m_ellipse[1]);
        // The angle is stored in radians while QPainter turns in degrees: pi / 2 becomes 90.
        painter.rotate(qRadiansToDegrees(m_ellipse[4]));
        painter.setPen(QPen(QColor(0, 200, 255), 1));
        painter.drawEllipse(QPointF(0, 0), m_ellipse[2], m_ellipse[3]);
        painter.restore();
    }
    if (m_showCenter) {
        // Without smoothing the one-pixel lines stay sharp. With the centre at (160, 120) the
        // horizontal arm runs from x 150 to 170.
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(QPen(QColor(255, 0, 0), 1));
        const QPoint c = m_imageCenter;
        painter.drawLine(c.x() - CenterMarkHalf, c.y(), c.x() + CenterMarkHalf, c.y());
        painter.drawLine(c.x(), c.y() - CenterMarkHalf, c.x(), c.y() + CenterMarkHalf);
    }
    return result;
}

void FingerPanel::paintTo(QPainter &painter, const QRect &rect) const
{
    const QImage image = composedImage();
    if (image.isNull())
        return;
    // Fits the picture into the rectangle without distortion and centres it: 320 x 240 in a 400 x
    // 400 area becomes 400 x 300, with 50 free rows above and below.
    const QSize size = image.size().scaled(rect.size(), Qt::KeepAspectRatio);
    const QRect target(rect.x() + (rect.width() - size.width()) / 2,
                       rect.y() + (rect.height() - size.height()) / 2, size.width(), size.height());
    painter.drawImage(target, image);
}

QPixmap FingerPanel::renderToPixmap(bool withSectorList) const
{
    Q_UNUSED(withSectorList)
    const QImage image = composedImage();
    if (image.isNull())
        return {};
    // The pixmap has the picture's own size, so paintTo() draws it unscaled, whatever the panel's
    // size on screen.
    QPixmap pixmap(image.size());
    pixmap.fill(Qt::black);
    QPainter painter(&pixmap);
    paintTo(painter, pixmap.rect());
    return pixmap;
}

bool FingerPanel::saveAsPicture(const QString &file, bool withSectorList) const
{
    const QPixmap pixmap = renderToPixmap(withSectorList);
    // Writes PNG whatever the file's extension; false without a picture or when writing fails.
    return !pixmap.isNull() && pixmap.save(file, "PNG");
}

// Defines a setter that ignores an unchanged value, which also stops two properties bound to each
// other from calling back and forth. The signal goes out before the redraw, so a slot that changes
// another option already finds the new value here.
#define LUMETRA_FINGERPANEL_SETTER(type, setter, member, signal)                                             \
    void FingerPanel::setter(type value)                                                                     \
    {                                                                                                        \
        if (member == value)                                                                                 \
            return;                                                                                          \
        member = value;                                                                                      \
        emit signal();                                                                                       \
        showPicture();                                                                                       \
    }

LUMETRA_FINGERPANEL_SETTER(int, setShowImagePalette, m_showImagePalette, showImagePaletteChanged)
LUMETRA_FINGERPANEL_SETTER(bool, setShowSectors, m_showSectors, showSectorsChanged)
LUMETRA_FINGERPANEL_SETTER(bool, setShowContours, m_showContours, showContoursChanged)
LUMETRA_FINGERPANEL_SETTER(bool, setShowEllipse, m_showEllipse, showEllipseChanged)
LUMETRA_FINGERPANEL_SETTER(int, setNoiseLevel, m_noiseLevel, noiseLevelChanged)
LUMETRA_FINGERPANEL_SETTER(const QPoint &, setImageCenter, m_imageCenter, imageCenterChanged)
LUMETRA_FINGERPANEL_SETTER(bool, setShowCenter, m_showCenter, showCenterChanged)

#undef LUMETRA_FINGERPANEL_SETTER

void FingerPanel::setShowFingerName(bool on)
{
    // Written out because it only shows or hides the title; the picture needs no redraw.
    if (m_showFingerName == on)
        return;
    m_showFingerName = on;
    m_title->setVisible(on);
    emit showFingerNameChanged();
}

void FingerPanel::setEditing(bool editing)
{
    m_edit->setVisible(editing);
}

bool FingerPanel::isEditing() const
{
    // Asks for isHidden() because isVisible() would be false for a panel that is not on screen
    // yet, even with editing switched on.
    return !m_edit->isHidden();
}

void FingerPanel::showPicture()
{
    if (m_picture.isNull()) {
        m_image->clear();
        return;
    }
    // Composed anew from the full-size picture each time, so repeated resizing does not blur it
    // further.
    m_image->setPixmap(QPixmap::fromImage(composedImage())
                           .scaled(m_image->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void FingerPanel::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    showPicture();
}

void FingerPanel::mouseReleaseEvent(QMouseEvent *event)
{
    QFrame::mouseReleaseEvent(event);
    // Counts as a click only when the left button is released inside the panel, so dragging out
    // cancels it. Releases over the labels arrive here too, since a plain QLabel passes mouse
    // events on to its parent.
    if (event->button() == Qt::LeftButton && rect().contains(event->pos()))
        emit clicked(m_finger);
}
