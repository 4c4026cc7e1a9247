/*
 * Holds what a panel shows of one finger (picture, ellipse, contours and sectors) and reports
 * mouse input as signals that carry the finger. A picture is kept as one set of pixel indices
 * under three colour tables, and the palette number selects among them. New content arrives
 * through applyPicture, load, loadAnalysis or copyFrom, is stored by value, and is followed by a
 * repaint request. Sectors live in two lists, index 0 for the ordinary and 1 for the statistical
 * ones. The dark image is dropped whenever the picture or the palette changes.
 */
#include "fingerpanel.h"

#include "appconfig.h"
#include "calcparams.h"
#include "contour.h"
#include "countourpoint.h"
#include "drawingutils.h"
#include "ellipse.h"
#include "fingerparam.h"
#include "fingersector.h"
#include "overlaywidget.h"
#include "programcolors.h"
#include "utilsgui.h"

#include <QMouseEvent>
#include <QThread>
#include <QToolButton>

#include <cstring>

namespace {
const char *const EditIconFile = ":/images/icons/square-edit-outline.svg";
const char *const RemoveIconFile = ":/images/icons/delete.svg";
const char *const UploadIconFile = ":/images/icons/cloud-upload.svg";
const char *const DownloadIconFile = ":/images/icons/cloud-download.svg";
const char *const WarnIconFile = ":/images/icons/alert-circle-outline_red.svg";
const char *const OkIconFile = ":/images/icons/check-circle-outline_green.svg";

// The button starts hidden; the panel owns it as its child and shows it on request.
QToolButton *makePanelButton(QWidget *parent, const char *icon, const QString &toolTip)
{
    auto *button = new QToolButton(parent);
    button->setProperty("class", QStringLiteral("btn-transparent"));
    button->setFixedSize(28, 28);
    button->setIconSize(QSize(24, 24));
    button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    button->setIcon(QIcon(QString::fromLatin1(icon)));
    button->setToolTip(toolTip);
    button->hide();
    return button;
}

// QImage shares its data until it is written to: setting the table detaches the copy, and the
// source keeps its own colours.
QImage withColorTable(const QImage &image, const QVector<QRgb> &table)
{
    QImage copy = image;
    copy.setColorTable(table);
    return copy;
}
} // namespace

FingerPanel::FingerPanel(QWidget *parent)
    : QFrame(parent)
    , m_sectorFont(setupFontSize(this, 10))
    , m_nameFont(setupFontSize(this, 12))
    , m_activePenLight(Qt::black, 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin)
    , m_activePenDark(ProgramColors::PRed, 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin)
{
    // The signals' argument types, for queued connections and signal spies.
    static const int registered = (qRegisterMetaType<FingerType::Type>("FingerType::Type"),
                                   qRegisterMetaType<FingerCheckState>("FingerCheckState"));
    Q_UNUSED(registered)
    setFrameShape(QFrame::NoFrame);
    // Qt no longer clears the background before a paint, so the painting has to cover the panel's
    // whole area.
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_editButton = makePanelButton(this, EditIconFile, tr("Edit image"));
    m_removeButton = makePanelButton(this, RemoveIconFile, tr("Remove finger image"));
    m_removeButton->move(0, 0);
    connect(m_editButton, &QToolButton::clicked, this, &FingerPanel::editClicked);
    connect(m_removeButton, &QToolButton::clicked, this, &FingerPanel::removeClicked);
    m_overlay = new OverlayWidget(this);
    m_overlay->setIcon(QIcon(QString::fromLatin1(UploadIconFile)));
    m_overlay->hide();
}

FingerPanel::~FingerPanel() = default;

FingerPanel *FingerPanel::create(QWidget *parent, FingerType::Type finger)
{
    return create(parent, finger, FingerPanelReceiver());
}

// The fields are written directly, without change signals, and the receiver is attached last, to a
// panel that is already set up. The parent owns the result.
FingerPanel *FingerPanel::create(QWidget *parent, FingerType::Type finger,
                                 const FingerPanelReceiver &receiver)
{
    auto *panel = new FingerPanel(parent);
    panel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    panel->m_finger = finger;
    panel->m_warnIcon = QIcon(QString::fromLatin1(WarnIconFile));
    panel->m_okIcon = QIcon(QString::fromLatin1(OkIconFile));
    panel->m_noImageFile = placeholderFile(finger);
    receiver.attach(panel);
    return panel;
}

// Values 0 to 4 give R1 to R5 and 5 to 9 give L1 to L5; 7, for example, gives L3. Another value
// leaves the name part empty.
QString FingerPanel::placeholderFile(FingerType::Type finger)
{
    const int value = int(finger);
    QString name;
    if (value >= 0 && value < 5)
        name = QStringLiteral("R%1").arg(value + 1);
    else if (value >= 5 && value < 10)
        name = QStringLiteral("L%1").arg(value - 4);
    return QStringLiteral(":/images/%1.svg").arg(name);
}

// Q_ASSERT_X is compiled out of release builds, so this finds a wrong thread in debug builds and
// costs nothing otherwise.
void FingerPanel::assertOwnThread() const
{
    Q_ASSERT_X(QThread::currentThread() == thread(), "FingerPanel", "widget used outside its own thread");
}

// update() only schedules the painting, and Qt merges several requests into one paint event, so a
// row of setters does not paint once for each.
void FingerPanel::repaintPanel()
{
    assertOwnThread();
    update();
}

// Works from its arguments alone and leaves the panel as it is, so the costly conversion is
// separate from applyPicture, which has to run in the widget's thread.
FingerPanelPicture FingerPanel::preparePicture(const QImage &image, const std::array<int, 256> &spectrum,
                                               bool stripedBackground)
{
    FingerPanelPicture picture;
    // An indexed image is taken as it is, with its own colour table; other formats are converted
    // to grey indices first, because the palettes below are applied by replacing the table.
    picture.original = image.format() == QImage::Format_Indexed8 ? image : toGreyIndexedImage(image);
    picture.energy = withColorTable(picture.original, calcEnergyPalette(spectrum, stripedBackground));
    picture.contrast = withColorTable(picture.original, calcEnergyPaletteNew(spectrum, stripedBackground));
    picture.spectrum = spectrum;
    return picture;
}

void FingerPanel::setPicture(const QImage &image, const std::array<int, 256> &spectrum,
                             bool stripedBackground, bool repaint)
{
    applyPicture(preparePicture(image, spectrum, stripedBackground), repaint);
}

// Takes over a prepared picture in place of the old one. Ellipse, contours and sectors stay, so a
// caller with a new finger has to set those too.
void FingerPanel::applyPicture(const FingerPanelPicture &picture, bool repaint)
{
    assertOwnThread();
    m_original = picture.original;
    m_energy = picture.energy;
    m_contrast = picture.contrast;
    m_darkImage = QImage();
    m_spectrum = picture.spectrum;
    centreImageIfUnset();
    if (repaint)
        repaintPanel();
}

// A null point, (0, 0), stands for a centre not set yet. Once set, the centre survives later
// pictures until setText clears it. A 320 by 240 image has its last pixel at (319, 239), so its
// centre becomes (159, 119).
void FingerPanel::centreImageIfUnset()
{
    if (!m_imageCenter.isNull() || m_original.isNull())
        return;
    const QRect r = m_original.rect();
    setImageCenter(QPoint((r.left() + r.right()) / 2, (r.top() + r.bottom()) / 2));
}

// Copies what it needs from the parameter and keeps no pointer into it, so the parameter may
// change or go away afterwards. A null parameter leaves the panel as it was. The finger is written
// directly, without fingerChanged.
void FingerPanel::load(const FingerParam *param)
{
    if (!param)
        return;
    assertOwnThread();
    m_finger = param->finger();
    setEllipse(*param->ellipse());
    m_original = param->picture();
    m_energy = param->pictureEnergy();
    m_contrast = param->pictureNewEnergy();
    m_darkImage = QImage();
    centreImageIfUnset();
    // Pass 0 fills the ordinary list and pass 1 the statistical one, the same indices that
    // setSectors uses.
    for (int list = 0; list < 2; ++list) {
        const QVector<FingerSector *> &from = list == 0 ? param->sectors() : param->statSectors();
        QVector<FingerPanelSector> sectors;
        sectors.reserve(from.size());
        for (const FingerSector *sector : from)
            sectors.append({ sector->startAngle(), sector->endAngle(), sector->name() });
        m_sectors[list] = sectors;
    }
    m_innerContour = QPolygon(param->contour()->innerPoints());
    m_outerContour = QPolygon(param->contour()->outerPoints());
    repaintPanel();
}

// Replaces the picture with a text. The ellipse, sectors and contours are kept.
void FingerPanel::setText(const QString &text)
{
    assertOwnThread();
    m_original = QImage();
    m_energy = QImage();
    m_contrast = QImage();
    m_darkImage = QImage();
    m_noImageText = text;
    // Marks the centre as unset, so that the next picture is centred by its own size.
    setImageCenter(QPoint());
    repaintPanel();
}

// Takes a snapshot of the values: later changes to the Ellipse object do not reach the panel.
void FingerPanel::setEllipse(const Ellipse &ellipse)
{
    setEllipse(
        FingerPanelEllipse { ellipse.cx(), ellipse.cy(), ellipse.axisA(), ellipse.axisB(), ellipse.theta() });
}

void FingerPanel::setEllipse(const FingerPanelEllipse &ellipse)
{
    m_ellipse = ellipse;
    repaintPanel();
}

// Splits the point pairs into two polygons with matching indices: point i of the inner one belongs
// to point i of the outer one.
void FingerPanel::setContours(const QVector<CountourPoint> &points)
{
    QPolygon inner;
    QPolygon outer;
    inner.reserve(points.size());
    outer.reserve(points.size());
    for (const CountourPoint &point : points) {
        inner << QPoint(point.innerX, point.innerY);
        outer << QPoint(point.outerX, point.outerY);
    }
    setContours(inner, outer);
}

void FingerPanel::setContours(const QPolygon &inner, const QPolygon &outer)
{
    m_innerContour = inner;
    m_outerContour = outer;
    repaintPanel();
}

// The name is a fixed char array that may be filled to its last byte without a terminator, so its
// length is searched for within the array's size.
void FingerPanel::setSectors(const TSectorSet &set, bool statistics)
{
    QVector<FingerPanelSector> sectors;
    sectors.reserve(set.count());
    for (const Sector &sector : set)
        sectors.append({ sector.StartAngle, sector.EndAngle,
                         QString::fromLatin1(sector.Name, int(qstrnlen(sector.Name, sizeof sector.Name))) });
    setSectors(sectors, statistics);
}

void FingerPanel::setSectors(const QVector<FingerPanelSector> &sectors, bool statistics)
{
    m_sectors[statistics ? 1 : 0] = sectors;
    repaintPanel();
}

TSectorSet FingerPanel::getSectorSet() const
{
    TSectorSet set;
    for (const FingerPanelSector &from : getSectors()) {
        Sector sector;
        sector.StartAngle = from.startAngle;
        sector.EndAngle = from.endAngle;
        // The name is cut by bytes, not characters, to one less than the array, which leaves room
        // for the terminator written below.
        const QByteArray name = from.name.toLocal8Bit().left(int(sizeof sector.Name) - 1);
        std::memcpy(sector.Name, name.constData(), size_t(name.size()));
        sector.Name[name.size()] = '\0';
        // The panel's sectors carry no contour positions, so both indices get -1.
        sector.StartContourIndex = -1;
        sector.EndContourIndex = -1;
        set.append(sector);
    }
    return set;
}

// Takes the ellipse, contours and both sector lists from a stored record and leaves the picture
// alone. The first fields are written directly, and the setSectors calls at the end request the
// repaint.
void FingerPanel::loadAnalysis(const CalcParams &record)
{
    m_ellipse = { record.CX, record.CY, record.AxisA, record.AxisB, record.Theta };
    // The count comes from the record and is held within the array: a negative one gives empty
    // contours, one too large stops at ContourPoints.
    const int points = qBound(0, record.CountourSize, CalcParams::ContourPoints);
    QPolygon inner(points);
    QPolygon outer(points);
    for (int i = 0; i < points; ++i) {
        inner[i] = QPoint(record.contour[i].innerX, record.contour[i].innerY);
        outer[i] = QPoint(record.contour[i].outerX, record.contour[i].outerY);
    }
    m_innerContour = inner;
    m_outerContour = outer;
    setSectors(record.sectors, false);
    setSectors(record.statSectors, true);
}

// Selected indices refer to positions in a sector list, so they lose their meaning when the list
// is switched. Clearing them also requests the repaint.
void FingerPanel::setUseStatSectors(bool on)
{
    m_useStatSectors = on;
    setSelectedSector(-1);
}

// Adds to the selection instead of replacing it, and -1 clears it. Calls with 2, 5 and 2 again
// leave 2 and 5 selected. The index is not compared with the number of sectors.
void FingerPanel::setSelectedSector(int index)
{
    if (index != -1 && m_selectedSectors.contains(index))
        return;
    if (index == -1)
        m_selectedSectors.clear();
    else
        m_selectedSectors.append(index);
    repaintPanel();
}

// Replaces the whole selection with the list as given.
void FingerPanel::setSelectedSectors(const QVector<int> &sectors)
{
    m_selectedSectors = sectors;
    repaintPanel();
}

// An index that is not selected is ignored, without a repaint.
void FingerPanel::removeSelectedSector(int index)
{
    const int at = m_selectedSectors.indexOf(index);
    if (at < 0)
        return;
    m_selectedSectors.remove(at);
    repaintPanel();
}

// An unknown palette number gives an empty table.
QVector<QRgb> FingerPanel::getCurrentImagePalette() const
{
    switch (m_showImagePalette) {
    case PALETTE_GREY:
        return m_original.colorTable();
    case PALETTE_OLD:
        return m_energy.colorTable();
    case PALETTE_NEW:
        return m_contrast.colorTable();
    default:
        return {};
    }
}

// Makes this panel show the same as the other one. Images and lists are implicitly shared, so the
// copy is cheap until one side changes. The fields are written directly, so none of the change
// signals is emitted; the fonts, the buttons, the overlay and the active flag stay this panel's
// own. A null source or the panel itself is ignored.
void FingerPanel::copyFrom(const FingerPanel *other)
{
    if (!other || other == this)
        return;
    m_warnIcon = other->m_warnIcon;
    m_okIcon = other->m_okIcon;
    m_panelState = other->m_panelState;
    m_noImageText = other->m_noImageText;
    m_noImageFile = other->m_noImageFile;
    m_selectedSectors = other->m_selectedSectors;
    m_showSectors = other->m_showSectors;
    m_showContours = other->m_showContours;
    m_showEllipse = other->m_showEllipse;
    m_showCenter = other->m_showCenter;
    m_imageCenter = other->m_imageCenter;
    m_showFingerName = other->m_showFingerName;
    m_overrideFingerName = other->m_overrideFingerName;
    m_noiseLevel = other->m_noiseLevel;
    m_finger = other->m_finger;
    m_showImagePalette = other->m_showImagePalette;
    m_original = other->m_original;
    m_energy = other->m_energy;
    m_contrast = other->m_contrast;
    m_darkImage = other->m_darkImage;
    m_ellipse = other->m_ellipse;
    m_useStatSectors = other->m_useStatSectors;
    m_sectors[0] = other->m_sectors[0];
    m_sectors[1] = other->m_sectors[1];
    m_innerContour = other->m_innerContour;
    m_outerContour = other->m_outerContour;
    repaintPanel();
}

// The configuration object is shared, so each beginGroup needs its endGroup, or later keys would
// land in this group. The key names must match those in loadFromConfig.
void FingerPanel::saveToConfig(const QString &group) const
{
    AppConfig *config = AppConfig::instance();
    config->beginGroup(group);
    config->setValue(QStringLiteral("showSectors"), m_showSectors);
    config->setValue(QStringLiteral("showContours"), m_showContours);
    config->setValue(QStringLiteral("showEllipse"), m_showEllipse);
    config->setValue(QStringLiteral("showImagePalette"), m_showImagePalette);
    config->endGroup();
}

// Keys not stored yet give sectors on, contours and ellipse off, and PALETTE_OLD.
void FingerPanel::loadFromConfig(const QString &group)
{
    AppConfig *config = AppConfig::instance();
    config->beginGroup(group);
    m_showSectors = config->boolValue(QStringLiteral("showSectors"), true);
    m_showContours = config->boolValue(QStringLiteral("showContours"), false);
    m_showEllipse = config->boolValue(QStringLiteral("showEllipse"), false);
    const int palette = config->intValue(QStringLiteral("showImagePalette"), PALETTE_OLD);
    config->endGroup();
    // Applied after the group is closed, because it emits a signal, and code connected to it may
    // use the same configuration object.
    setShowImagePalette(palette);
}

// The button may have missed a change of width while hidden, so it is placed again when shown.
void FingerPanel::setShowEditButton(bool show)
{
    m_editButton->setVisible(show);
    if (show)
        correctControlsPositions();
}

void FingerPanel::setShowRemoveButton(bool show)
{
    m_removeButton->setVisible(show);
    if (show)
        m_removeButton->move(0, 0);
}

// Asks for the button's own hidden flag: isVisible would also be false while the panel or its
// window is not on screen.
bool FingerPanel::isEditButtonShown() const
{
    return !m_editButton->isHidden();
}

// Keeps the button in the top right corner, one pixel from the edge: in a panel 200 wide, the 28
// pixel button goes to x = 171.
void FingerPanel::correctControlsPositions()
{
    m_editButton->move(width() - m_editButton->width() - 1, 0);
}

// The direction matters only when showing; hiding leaves the icon as it was.
void FingerPanel::ShowUploadOverlay(bool show, bool download)
{
    if (show)
        m_overlay->setIcon(QIcon(QString::fromLatin1(download ? DownloadIconFile : UploadIconFile)));
    m_overlay->setVisible(show);
    correctControlsPositions();
}

void FingerPanel::setWarnIcon(const QIcon &icon)
{
    m_warnIcon = icon;
    repaintPanel();
}

void FingerPanel::setOkIcon(const QIcon &icon)
{
    m_okIcon = icon;
    repaintPanel();
}

// Sizes are 6 for sectors and 8 for the name when small, otherwise 10 and 12, the sizes the
// constructor sets.
void FingerPanel::setSmallFonts(bool small)
{
    m_sectorFont = setupFontSize(this, small ? 6 : 10);
    m_nameFont = setupFontSize(this, small ? 8 : 12);
    repaintPanel();
}

// Generates a property setter. An equal value returns at once, so there is neither a signal nor a
// repaint, and two panels bound to each other do not loop. The member is stored before the signal,
// so a connected slot already reads the new value. Properties that need another step, such as the
// palette, or no repaint, such as the noise level, have their setters written out below.
#define LUMETRA_FINGERPANEL_SETTER(type, setter, member, signal)                                             \
    void FingerPanel::setter(type value)                                                                     \
    {                                                                                                        \
        if (member == value)                                                                                 \
            return;                                                                                          \
        assertOwnThread();                                                                                   \
        member = value;                                                                                      \
        emit signal();                                                                                       \
        repaintPanel();                                                                                      \
    }

LUMETRA_FINGERPANEL_SETTER(FingerType::Type, setFinger, m_finger, fingerChanged)
LUMETRA_FINGERPANEL_SETTER(const QString &, setNoImageText, m_noImageText, noImageTextChanged)
LUMETRA_FINGERPANEL_SETTER(const QString &, setNoImageFile, m_noImageFile, noImageFileChanged)
LUMETRA_FINGERPANEL_SETTER(const QString &, setOverrideFingerName, m_overrideFingerName,
                           overrideFingerNameChanged)
LUMETRA_FINGERPANEL_SETTER(FingerCheckState, setPanelState, m_panelState, panelStateChanged)
LUMETRA_FINGERPANEL_SETTER(bool, setShowSectors, m_showSectors, showSectorsChanged)
LUMETRA_FINGERPANEL_SETTER(bool, setActive, m_active, activeChanged)
LUMETRA_FINGERPANEL_SETTER(bool, setShowContours, m_showContours, showContoursChanged)
LUMETRA_FINGERPANEL_SETTER(bool, setShowEllipse, m_showEllipse, showEllipseChanged)
LUMETRA_FINGERPANEL_SETTER(bool, setShowCenter, m_showCenter, showCenterChanged)
LUMETRA_FINGERPANEL_SETTER(const QPoint &, setImageCenter, m_imageCenter, imageCenterChanged)
LUMETRA_FINGERPANEL_SETTER(bool, setShowFingerName, m_showFingerName, showFingerNameChanged)

#undef LUMETRA_FINGERPANEL_SETTER

void FingerPanel::setShowImagePalette(int palette)
{
    if (m_showImagePalette == palette)
        return;
    assertOwnThread();
    m_showImagePalette = palette;
    // Drops the dark image of the former palette, so that it cannot be shown with the new one.
    m_darkImage = QImage();
    emit showImagePaletteChanged();
    repaintPanel();
}

// Unlike the other setters, this one only stores and signals: it requests no repaint.
void FingerPanel::setNoiseLevel(uchar level)
{
    if (m_noiseLevel == level)
        return;
    m_noiseLevel = level;
    emit noiseLevelChanged();
}

// Reports on the press, not on the release. Other buttons are ignored.
void FingerPanel::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        emit clicked(m_finger);
    else if (event->button() == Qt::RightButton)
        emit rightClicked(m_finger);
}

// Qt sends the second press of a double click here instead of to mousePressEvent. A left double
// click therefore gives clicked twice in all, then editButtonClicked if the edit button is shown.
void FingerPanel::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    emit clicked(m_finger);
    editClicked();
}

// The edit button hangs on the right edge, so it has to follow each change of width.
void FingerPanel::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    correctControlsPositions();
}

void FingerPanel::showEvent(QShowEvent *event)
{
    QFrame::showEvent(event);
    correctControlsPositions();
}

// Reached from the button and from a double click. The check is for the double click, which must
// not start editing where the panel offers no edit button.
void FingerPanel::editClicked()
{
    if (isEditButtonShown())
        emit editButtonClicked(m_finger);
}

void FingerPanel::removeClicked()
{
    emit removeButtonClicked(m_finger);
}
