#pragma once

// State and drawing of the energy-field chart: one data set per loaded scan, the three projection
// rectangles of the most recent painting (which the pointer is resolved against), and the
// display switches. All drawing goes through paintTo.

#include "aurainfo.h"

#include <QFont>
#include <QPixmap>
#include <QVector>

#include <array>

class AuraParam;
class DataFile;
class FingerParams;

class AuraWidgetPrivate
{
public:
    AuraWidgetPrivate();

    void reset();
    bool load(const DataFile *file, const QString &title, bool after, int colour);
    void loadProjection(AuraInfo &info, const AuraParam *param, int index, const QString &silhouette);
    void correctLastAuraData(const FingerParams *fingers, double frontEnergy);

    void paintTo(QPainter &painter, const QRect &rect, bool dark, bool withTexts,
                 ImagePaletteOptions palette);
    void paintAura(QPainter &painter, const QRect &rect, int set, bool lightTexts, bool current,
                   bool withTexts, ImagePaletteOptions palette);

    // The left, front and right rectangles for a chart rectangle (edges inclusive), given the
    // heights of the label and value fonts.
    static std::array<QRect, 3> projectionRects(const QRect &rect, bool withTexts, bool showTitle,
                                                int labelHeight, int valueHeight);
    // The silhouette resource pattern ("%1" = left, front, right) for a person.
    static QString silhouettePattern(int age, int sex);

    const QVector<AuraInfo> &auraData() const { return m_data; }
    int count() const { return m_data.size(); }
    const AuraImageInfo &imageInfo(int set, int projection) const;
    AuraImageInfo &imageInfo(int set, int projection);
    QSize canvasSize() const { return m_canvas; }

    void setSelectedAuraData(int index) { m_current = index; }
    int getSelectedAuraData() const { return m_current; }
    int effectiveCurrent() const;

    ImagePaletteOptions imagePalette() const { return m_palette; }
    // The palette last set from outside (the user's choice); a scan without grey pictures shows
    // the energy palette instead and keeps this one for the next scan that has them.
    ImagePaletteOptions chosenPalette() const { return m_chosenPalette; }
    void setImagePalette(ImagePaletteOptions palette)
    {
        m_palette = palette;
        m_chosenPalette = palette;
    }
    bool paletteSupported() const { return m_paletteSupported; }
    bool drawAura() const { return m_drawPictures; }
    void setDrawAura(bool draw) { m_drawPictures = draw; }
    bool showTitle() const { return m_showTitle; }
    void setShowTitle(bool show) { m_showTitle = show; }
    void setVisibleAura(int index, bool visible);
    void hideAllAuras();
    void showAllAuras();
    QRect projectionRect(int index) const { return m_rects.at(size_t(index)); }

    bool processClick(FingerType::Type &finger, int &sector) const;
    bool processMoveOver(const QPoint &point, FingerType::Type &finger, int &sector);
    bool unselectSectors();

    QPixmap getAsPicture(QSize size, bool withTexts, double scale, ImagePaletteOptions palette);
    QPixmap getAuraImage(int set, int projection, bool current, bool drawPictures, bool contours,
                         double scale, ImagePaletteOptions palette);

    static constexpr int DefaultWidth = 1800;
    static constexpr int DefaultHeight = 900;

private:
    QVector<AuraInfo> m_data;
    QSize m_canvas { -1, -1 };
    QFont m_labelFont;
    QFont m_valueFont;
    int m_current = -1;
    bool m_drawPictures = true;
    bool m_showTitle = true;
    std::array<QRect, 3> m_rects {};
    ImagePaletteOptions m_palette = PALETTE_OLD;
    ImagePaletteOptions m_chosenPalette = PALETTE_OLD;
    bool m_paletteSupported = false;
};
