#pragma once

// One fingertip image: the captured 8-bit picture in one of three palettes (grey, energy,
// contrast), with the contours, the fitted ellipse, the image centre, the numbered sectors, a
// mask that dims the unselected sectors, a caption band with the finger's name, the check-state
// icon, edit and remove buttons and an upload overlay. paintTo() is the one drawing routine for
// the screen, pictures and printing.
//
// Threads: a GUI object. The only work allowed elsewhere is preparePicture(), a pure function
// that builds the three palette images; applying them (and every setter, repaint and signal)
// happens on the panel's thread, which debug builds assert.

#include "colortable.h"
#include "fingercheckstate.h"
#include "fingertype.h"
#include "tsectorset.h"

#include <QFont>
#include <QFrame>
#include <QIcon>
#include <QImage>
#include <QPen>
#include <QPoint>
#include <QPolygon>
#include <QRect>
#include <QString>
#include <QVector>

#include <array>
#include <functional>
#include <type_traits>

class FingerParam;
struct CalcParams;
class OverlayWidget;
class QPainter;
class QPainterPath;
class QToolButton;
struct CountourPoint;
class Ellipse;

// One angular sector as the panel draws it; angles in radians from the ellipse's axis.
struct FingerPanelSector
{
    double startAngle = 0;
    double endAngle = 0;
    QString name;

    bool operator==(const FingerPanelSector &other) const
    {
        return startAngle == other.startAngle && endAngle == other.endAngle && name == other.name;
    }
};

// The ellipse as plain numbers (centre, semi-axes, axis angle in radians), in image pixels.
struct FingerPanelEllipse
{
    double cx = 0;
    double cy = 0;
    double axisA = 0;
    double axisB = 0;
    double theta = 0;
};

// The three palette images of one picture and its histogram, ready to be shown.
struct FingerPanelPicture
{
    QImage original;
    QImage energy;
    QImage contrast;
    std::array<int, 256> spectrum {};
};

class FingerPanelReceiver;

class FingerPanel : public QFrame
{
    Q_OBJECT
    Q_PROPERTY(FingerType::Type finger READ finger WRITE setFinger NOTIFY fingerChanged)
    Q_PROPERTY(QString noImageText READ noImageText WRITE setNoImageText NOTIFY noImageTextChanged)
    Q_PROPERTY(QString noImageFile READ noImageFile WRITE setNoImageFile NOTIFY noImageFileChanged)
    Q_PROPERTY(QString overrideFingerName READ overrideFingerName WRITE setOverrideFingerName NOTIFY
                   overrideFingerNameChanged)
    Q_PROPERTY(FingerCheckState panelState READ panelState WRITE setPanelState NOTIFY panelStateChanged)
    Q_PROPERTY(bool showSectors READ showSectors WRITE setShowSectors NOTIFY showSectorsChanged)
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged)
    Q_PROPERTY(bool showContours READ showContours WRITE setShowContours NOTIFY showContoursChanged)
    Q_PROPERTY(bool showEllipse READ showEllipse WRITE setShowEllipse NOTIFY showEllipseChanged)
    Q_PROPERTY(bool showCenter READ showCenter WRITE setShowCenter NOTIFY showCenterChanged)
    Q_PROPERTY(QPoint imageCenter READ imageCenter WRITE setImageCenter NOTIFY imageCenterChanged)
    Q_PROPERTY(bool showFingerName READ showFingerName WRITE setShowFingerName NOTIFY showFingerNameChanged)
    Q_PROPERTY(
        int showImagePalette READ showImagePalette WRITE setShowImagePalette NOTIFY showImagePaletteChanged)
    Q_PROPERTY(uchar noiseLevel READ noiseLevel WRITE setNoiseLevel NOTIFY noiseLevelChanged)

public:
    explicit FingerPanel(QWidget *parent = nullptr);
    ~FingerPanel() override;

    // The panel every grid and page makes: expanding, with the state icons and the finger's
    // placeholder picture; the receiver's members are connected (see FingerPanelReceiver).
    static FingerPanel *create(QWidget *parent, FingerType::Type finger);
    static FingerPanel *create(QWidget *parent, FingerType::Type finger, const FingerPanelReceiver &receiver);
    // ":/images/R1.svg" ... ":/images/L5.svg"; an empty picture name outside 0-9.
    static QString placeholderFile(FingerType::Type finger);

    // Picture input. preparePicture may run on any thread.
    static FingerPanelPicture preparePicture(const QImage &image, const std::array<int, 256> &spectrum,
                                             bool stripedBackground);
    void setPicture(const QImage &image, const std::array<int, 256> &spectrum, bool stripedBackground,
                    bool repaint);
    void applyPicture(const FingerPanelPicture &picture, bool repaint);
    void load(const FingerParam *param);
    void setText(const QString &text);
    void setEllipse(const Ellipse &ellipse);
    void setEllipse(const FingerPanelEllipse &ellipse);
    const FingerPanelEllipse &ellipse() const { return m_ellipse; }
    void setContours(const QVector<CountourPoint> &points);
    void setContours(const QPolygon &inner, const QPolygon &outer);
    void setSectors(const TSectorSet &set, bool statistics);
    void setSectors(const QVector<FingerPanelSector> &sectors, bool statistics);
    QVector<FingerPanelSector> getSectors() const { return m_sectors[m_useStatSectors ? 1 : 0]; }
    TSectorSet getSectorSet() const;
    void setUseStatSectors(bool on);
    // Ellipse, contours and both sector lists of a live analysis record, in one repaint.
    void loadAnalysis(const CalcParams &record);
    bool getUseStatSectors() const { return m_useStatSectors; }

    // Selection of sectors (indices into the current list) that stay undimmed.
    void setSelectedSector(int index);
    void setSelectedSectors(const QVector<int> &sectors);
    QVector<int> getSelectedSectors() const { return m_selectedSectors; }
    void removeSelectedSector(int index);

    // Output.
    QImage getOriginalImage() const { return m_original; }
    const std::array<int, 256> &spectrum() const { return m_spectrum; }
    bool isEmptyImage() const { return m_original.isNull(); }
    QVector<QRgb> getCurrentImagePalette() const;
    void paintTo(QPainter &painter, QRect rect, bool dark) const;
    // Where the last paintTo drew the picture (centred in its rectangle with the image's shape)
    // and the boxes of the sector numbers it wrote on it; empty before a picture was painted.
    QRect lastImageRect() const { return m_lastImageRect; }
    const QVector<QRect> &lastSectorNumberRects() const { return m_lastNumberRects; }
    QPixmap renderToPixmap(bool withSectorNames) const;
    // Writes renderToPixmap() as PNG; false without a picture or when the file cannot be written.
    bool saveAsPicture(const QString &fileName, bool withSectorNames) const;
    void copyFrom(const FingerPanel *other);

    // Settings: "showSectors", "showContours", "showEllipse", "showImagePalette" in the group.
    void saveToConfig(const QString &group) const;
    void loadFromConfig(const QString &group);

    // Buttons, overlay, icons and fonts.
    void setShowEditButton(bool show);
    void setShowRemoveButton(bool show);
    bool isEditButtonShown() const;
    void correctControlsPositions();
    void ShowUploadOverlay(bool show, bool download);
    OverlayWidget *uploadOverlay() const { return m_overlay; }
    QToolButton *editButton() const { return m_editButton; }
    QToolButton *removeButton() const { return m_removeButton; }
    void setWarnIcon(const QIcon &icon);
    void setOkIcon(const QIcon &icon);
    void setSmallFonts(bool small);
    QFont nameFont() const { return m_nameFont; }
    QFont sectorFont() const { return m_sectorFont; }
    // The band under the picture in which paintTo writes the caption, for a painter's font metrics.
    int captionBandHeight(const QFontMetrics &metrics) const { return metrics.height() * 7 / 5; }

    // Properties.
    FingerType::Type finger() const { return m_finger; }
    void setFinger(FingerType::Type finger);
    QString noImageText() const { return m_noImageText; }
    void setNoImageText(const QString &text);
    QString noImageFile() const { return m_noImageFile; }
    void setNoImageFile(const QString &file);
    QString overrideFingerName() const { return m_overrideFingerName; }
    void setOverrideFingerName(const QString &name);
    FingerCheckState panelState() const { return m_panelState; }
    void setPanelState(FingerCheckState state);
    bool showSectors() const { return m_showSectors; }
    void setShowSectors(bool on);
    bool active() const { return m_active; }
    void setActive(bool on);
    bool showContours() const { return m_showContours; }
    void setShowContours(bool on);
    bool showEllipse() const { return m_showEllipse; }
    void setShowEllipse(bool on);
    bool showCenter() const { return m_showCenter; }
    void setShowCenter(bool on);
    QPoint imageCenter() const { return m_imageCenter; }
    void setImageCenter(const QPoint &center);
    bool showFingerName() const { return m_showFingerName; }
    void setShowFingerName(bool on);
    int showImagePalette() const { return m_showImagePalette; }
    void setShowImagePalette(int palette);
    uchar noiseLevel() const { return m_noiseLevel; }
    // Kept for callers; stores and signals without repainting.
    void setNoiseLevel(uchar level);

    // The sector mask in image pixels: one path of same-turning triangles, filled with the
    // winding rule, so overlapping sectors are covered once. Empty without a selection.
    QPainterPath sectorMaskPath() const;

signals:
    void fingerChanged();
    void noImageTextChanged();
    void noImageFileChanged();
    void overrideFingerNameChanged();
    void panelStateChanged();
    void showSectorsChanged();
    void activeChanged();
    void showContoursChanged();
    void showEllipseChanged();
    void showCenterChanged();
    void imageCenterChanged();
    void showFingerNameChanged();
    void showImagePaletteChanged();
    void noiseLevelChanged();

    void clicked(FingerType::Type finger);
    void rightClicked(FingerType::Type finger);
    void editButtonClicked(FingerType::Type finger);
    void removeButtonClicked(FingerType::Type finger);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private slots:
    void editClicked();
    void removeClicked();

private:
    void assertOwnThread() const;
    void repaintPanel();
    void centreImageIfUnset();
    const QImage &darkBackgroundImage() const;
    const QImage &screenImage(const QImage &source) const;

    FingerType::Type m_finger = FingerType::FINGER_1R;
    QString m_noImageText;
    QString m_noImageFile;
    QString m_overrideFingerName;
    FingerCheckState m_panelState = NO_STATE;
    bool m_showSectors = true;
    bool m_active = false;
    bool m_showContours = false;
    bool m_showEllipse = false;
    bool m_showCenter = false;
    QPoint m_imageCenter;
    bool m_showFingerName = true;
    int m_showImagePalette = PALETTE_NEW;
    uchar m_noiseLevel = 255;
    QFont m_sectorFont;
    QFont m_nameFont;
    QSize m_stateIconSize { 24, 24 };
    QIcon m_warnIcon;
    QIcon m_okIcon;
    QVector<int> m_selectedSectors;
    QPen m_activePenLight;
    QPen m_activePenDark;
    QToolButton *m_editButton = nullptr;
    QToolButton *m_removeButton = nullptr;
    OverlayWidget *m_overlay = nullptr;
    QImage m_original;
    QImage m_energy;
    QImage m_contrast;
    mutable QImage m_darkImage;
    // The image last drawn, converted once for the painter (an indexed image would be converted at
    // every paint), and the image it was made from.
    mutable QImage m_screenImage;
    mutable QImage m_screenSource;
    mutable QRect m_lastImageRect;
    mutable QVector<QRect> m_lastNumberRects;
    std::array<int, 256> m_spectrum {};
    FingerPanelEllipse m_ellipse;
    bool m_useStatSectors = false;
    QVector<FingerPanelSector> m_sectors[2];
    QPolygon m_innerContour;
    QPolygon m_outerContour;
};

// What an owner connects to every panel it has made: a receiver object with up to three member
// functions (clicked, edit, remove) that take the panel's finger or nothing. A null member is not
// connected; a connected edit or remove member also shows that button.
class FingerPanelReceiver
{
public:
    FingerPanelReceiver() = default;
    template<class R, class C, class E = std::nullptr_t, class X = std::nullptr_t>
    FingerPanelReceiver(R *receiver, C clickedSlot, E editSlot = nullptr, X removeSlot = nullptr);

    bool isNull() const { return !m_attach; }
    void attach(FingerPanel *panel) const
    {
        if (m_attach)
            m_attach(panel);
    }

private:
    std::function<void(FingerPanel *)> m_attach;
};

template<class R, class C, class E, class X>
FingerPanelReceiver::FingerPanelReceiver(R *receiver, C clickedSlot, E editSlot, X removeSlot)
{
    if (!receiver)
        return;
    m_attach = [=](FingerPanel *panel) {
        if constexpr (!std::is_same_v<C, std::nullptr_t>) {
            if (clickedSlot)
                QObject::connect(panel, &FingerPanel::clicked, receiver, clickedSlot);
        }
        if constexpr (!std::is_same_v<E, std::nullptr_t>) {
            if (editSlot) {
                QObject::connect(panel, &FingerPanel::editButtonClicked, receiver, editSlot);
                panel->setShowEditButton(true);
            }
        }
        if constexpr (!std::is_same_v<X, std::nullptr_t>) {
            if (removeSlot) {
                QObject::connect(panel, &FingerPanel::removeButtonClicked, receiver, removeSlot);
                panel->setShowRemoveButton(true);
            }
        }
    };
}
