#pragma once

// One finger of a finger grid in its least form: the finger's name, its picture and an edit
// button. A click on the picture or the button reports the finger. The unedited picture stays
// available for the editor; an edit shows the new picture without replacing it.
// A live panel (the capture settings) also shows the picture in the energy or contrast palette
// built from its spectrum, with the analysis contour and ellipse drawn over it.

#include "fingertype.h"

#include "tsectorset.h"

#include <QFrame>
#include <QImage>
#include <QPoint>
#include <QPolygonF>
#include <QVector>

#include <array>

class QLabel;
class QToolButton;

struct CalcParams;
class FingerParam;

class FingerPanel : public QFrame
{
    Q_OBJECT
    Q_PROPERTY(
        int showImagePalette READ showImagePalette WRITE setShowImagePalette NOTIFY showImagePaletteChanged)
    Q_PROPERTY(bool showSectors READ showSectors WRITE setShowSectors NOTIFY showSectorsChanged)
    Q_PROPERTY(bool showContours READ showContours WRITE setShowContours NOTIFY showContoursChanged)
    Q_PROPERTY(bool showEllipse READ showEllipse WRITE setShowEllipse NOTIFY showEllipseChanged)
    Q_PROPERTY(bool showFingerName READ showFingerName WRITE setShowFingerName NOTIFY showFingerNameChanged)
    Q_PROPERTY(int noiseLevel READ noiseLevel WRITE setNoiseLevel NOTIFY noiseLevelChanged)
    Q_PROPERTY(QPoint imageCenter READ imageCenter WRITE setImageCenter NOTIFY imageCenterChanged)
    Q_PROPERTY(bool showCenter READ showCenter WRITE setShowCenter NOTIFY showCenterChanged)

public:
    // How the picture is shown.
    enum ImagePaletteOptions
    {
        GrayPalette = 0,
        EnergyPalette = 1,
        ContrastPalette = 2
    };

    FingerPanel(FingerType::Type finger, int index, QWidget *parent = nullptr);
    // A panel for showing a finger record of a computed scan (no grid entry, no edit button use).
    explicit FingerPanel(QWidget *parent = nullptr);

    // Shows the record's energy picture and name; null shows nothing.
    void load(const FingerParam *param);
    // Shows a text in place of the picture.
    void setText(const QString &text);
    QString text() const;
    // Adds a sector to the selection (once); -1 clears it.
    void setSelectedSector(int sector);
    QVector<int> getSelectedSectors() const { return m_selectedSectors; }

    FingerType::Type finger() const { return m_finger; }
    // The panel's entry in its grid's offline finger cache.
    int index() const { return m_index; }
    void setIndex(int index) { m_index = index; }

    void setOriginalImage(const QImage &image);
    QImage getOriginalImage() const { return m_original; }
    // Shows a new picture as an 8-bit image and builds its energy and contrast colour tables from
    // the spectrum (the flag is the colour tables' stripe option).
    void setPicture(const QImage &image, const std::array<int, 256> &spectrum, bool paletteOption,
                    bool update);
    QImage picture() const { return m_picture; }
    const std::array<int, 256> &spectrum() const { return m_spectrum; }

    // The analysis drawn over the picture: contour, ellipse and the sector geometry (normal or
    // statistics sectors).
    void loadAnalysis(const CalcParams &record);
    void setUseStatSectors(bool on);
    TSectorSet getSectorSet() const { return m_useStatSectors ? m_statSectors : m_sectors; }
    // The colour table of the rendering shown; empty for an unknown palette value.
    QVector<QRgb> getCurrentImagePalette() const;
    // The picture in its palette with the chosen overlays; null without a picture.
    QImage composedImage() const;
    void paintTo(QPainter &painter, const QRect &rect) const;
    QPixmap renderToPixmap(bool withSectorList) const;
    bool saveAsPicture(const QString &file, bool withSectorList) const;

    int showImagePalette() const { return m_showImagePalette; }
    void setShowImagePalette(int palette);
    bool showSectors() const { return m_showSectors; }
    void setShowSectors(bool on);
    bool showContours() const { return m_showContours; }
    void setShowContours(bool on);
    bool showEllipse() const { return m_showEllipse; }
    void setShowEllipse(bool on);
    bool showFingerName() const { return m_showFingerName; }
    void setShowFingerName(bool on);
    int noiseLevel() const { return m_noiseLevel; }
    void setNoiseLevel(int level);
    // The marked image centre in picture pixels: a new picture centres it when it is (0, 0), a
    // text in place of the picture resets it to (0, 0).
    QPoint imageCenter() const { return m_imageCenter; }
    void setImageCenter(const QPoint &center);
    bool showCenter() const { return m_showCenter; }
    void setShowCenter(bool on);

    void setEditing(bool editing);
    bool isEditing() const;
    QToolButton *editButton() const { return m_edit; }

signals:
    void clicked(FingerType::Type finger);
    void editButtonClicked(FingerType::Type finger);
    void removeButtonClicked(FingerType::Type finger);
    void showImagePaletteChanged();
    void showSectorsChanged();
    void showContoursChanged();
    void showEllipseChanged();
    void showFingerNameChanged();
    void noiseLevelChanged();
    void imageCenterChanged();
    void showCenterChanged();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void showPicture();

    FingerType::Type m_finger;
    int m_index;
    QImage m_original;
    QImage m_picture;
    std::array<int, 256> m_spectrum {};
    QVector<QRgb> m_energyPalette;
    QVector<QRgb> m_contrastPalette;
    QPolygonF m_contour;
    double m_ellipse[5] = { 0, 0, 0, 0, 0 };
    TSectorSet m_sectors;
    TSectorSet m_statSectors;
    bool m_useStatSectors = false;
    int m_showImagePalette = GrayPalette;
    bool m_showSectors = true;
    bool m_showContours = false;
    bool m_showEllipse = false;
    QPoint m_imageCenter;
    bool m_showCenter = false;
    bool m_showFingerName = true;
    QVector<int> m_selectedSectors;
    int m_noiseLevel = 255;
    QLabel *m_title = nullptr;
    QLabel *m_image = nullptr;
    QToolButton *m_edit = nullptr;
};
