#pragma once

// The energy-field chart: for each loaded scan the left, front and right projections side by
// side, the current scan with its body silhouette, its energies above and the side names below.
// The pointer picks finger sectors on the projections; a right press opens a magnifying lens (or,
// without zooming, switches between pictures and contours when several scans are overlaid).

#include "aurawidget_p.h"
#include "fingertype.h"

#include <QScopedPointer>
#include <QWidget>

class AuraDetailsWidget;
class LegendWidget;
class LensWidget;

class AuraWidget : public QWidget
{
    Q_OBJECT

public:
    explicit AuraWidget(QWidget *parent = nullptr);
    ~AuraWidget() override;

    void reset();
    // `colour` is the data set's colour number (findSuitableColor): a comparison passes the scan's
    // number, so that a scan keeps its colour when an earlier scan lacks the result and so has no
    // data set here; -1 takes the data set's position.
    bool load(const DataFile *file, const QString &title, bool after = false, int colour = -1);
    void correctLastAuraData(const FingerParams *fingers, double frontEnergy);
    void prepareAll();
    void setLegendWidget(LegendWidget *legend);
    LegendWidget *getLegendWidget() const { return m_legend; }

    int getSelectedAuraData() const { return d->getSelectedAuraData(); }
    int count() const { return d->count(); }
    const AuraImageInfo &imageInfo(int set, int projection) const { return d->imageInfo(set, projection); }
    AuraWidgetPrivate *privatePart() const { return d.data(); }

    void setImagePalette(ImagePaletteOptions palette);
    ImagePaletteOptions imagePalette() const { return d->imagePalette(); }
    // What setImagePalette last set; imagePalette() differs for a scan without grey pictures.
    ImagePaletteOptions chosenPalette() const { return d->chosenPalette(); }
    bool paletteSupported() const { return d->paletteSupported(); }
    void setDrawAura(bool draw);
    bool getDrawAura() const { return d->drawAura(); }
    void setShowTitle(bool show);
    void setCanZoom(bool canZoom) { m_canZoom = canZoom; }
    void setCanSelect(bool canSelect) { m_canSelect = canSelect; }
    void setVisibleAura(int index, bool visible);
    void hideAllAuras();
    void showAllAuras();
    void unselectSectors();
    bool isZooming() const { return m_zooming; }
    LensWidget *lens() const { return m_lens; }

    QPixmap getAsPicture(QSize size, bool withTexts, double scale, bool withLegend, bool legendComments,
                         ImagePaletteOptions palette);
    bool saveAsPicture(const QString &fileName, QSize size, bool withTexts, bool legendComments,
                       ImagePaletteOptions palette);
    QPixmap getAuraImage(int set, int projection, bool current, bool drawPictures, bool contours,
                         double scale, ImagePaletteOptions palette);

    static AuraWidget *createAuraWidget(QWidget *parent, bool withLegend, bool withDetails,
                                        AuraDetailsWidget **details);

public slots:
    void currentLegendRowChanged(int currentrow);

signals:
    void currentSelectionChanged(FingerType::Type finger, int sector);
    void clickedOnSector(FingerType::Type finger, int sector);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void clearSelection();

    LegendWidget *m_legend = nullptr;
    bool m_canZoom = false;
    bool m_zooming = false;
    bool m_canSelect = true;
    int m_zoomFactor = 3;
    LensWidget *m_lens;
    QScopedPointer<AuraWidgetPrivate> d;
};
