#pragma once

// The capture page of a one-image scan: any number of images of one item (or finger), taken one
// at a time or as a timed series, in a scrollable row of panels that can be edited and removed,
// and the energy of the whole image or of one sector plotted image by image below them.
//
// Threads: GUI thread only.

#include "capturepage.h"

#include <QVector>

class OneFingerStatPlot;
class QComboBox;
class QDoubleSpinBox;
class QScrollArea;
class QSpinBox;

class OneImagePage : public CapturePage
{
    Q_OBJECT

public:
    explicit OneImagePage(QWidget *parent = nullptr);

    // Takes the page's controls from the form and adds the grid and the statistics plot. The
    // panels of the images report their edit and remove buttons to setup.panels.
    void attach(Scanner *scanner, const CapturePageSetup &setup);

    FingersGridWidget *grid() const override { return m_grid; }
    OneFingerStatPlot *statPlot() const { return m_statPlot; }
    const QVector<QVector<double>> &sectorSeries() const { return m_sectorSeries; }
    QToolButton *settingsButton() const { return m_settings; }
    QComboBox *sectorCombo() const { return m_sectorCombo; }

    // The images are gone once the scan is analysed.
    void clearImages();
    // While the images are recalculated for another finger, the finger stays as it is.
    void setFingerChoiceEnabled(bool enabled);
    // Shows the values of the chosen sector again (after a recalculation).
    void showSelectedSector();

    void followCanScan() override;
    void prepareScan() override;
    void showImage(int index) override;
    void startUpload(int index) override;
    void endUpload(int index, bool failed) override;
    void followCanStop();
    void followSerie();
    void followSerieCounter();
    void followCurrentFinger();
    // The operator's choices: the finger of the images (entry `index` of the finger box), the
    // sector of the plot (entry `index` of the sector box), removing the image of `panel`, and a
    // series with the count and interval the page shows.
    void fingerChosen(int index);
    void sectorChosen(int index);
    void removeFinger(FingerPanel *panel);
    void startSerie();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The plot is never shorter than it needs to show the labels of its value scale.
    void keepRoomForValueLabels();
    // Four pictures across the row, at a quarter of its width each (more scroll across).
    void sizePictures();
    void rebuildSectorList();
    // The per-sector series again from the values of the images the scan holds, in capture order,
    // and the plot with them.
    void rebuildSeries();

    // The values of one image: [0] the whole image, [s] sector s (fewer without statistics sectors).
    struct ImageValues
    {
        int index = -1;
        QVector<double> values;
    };
    // image's values added at the end of the per-sector series.
    void appendToSeries(const ImageValues &image);

    QWidget *m_fingerChoice = nullptr;
    QComboBox *m_fingerCombo = nullptr;
    QToolButton *m_scanSerie = nullptr;
    QToolButton *m_stopSerie = nullptr;
    QToolButton *m_settings = nullptr;
    QLabel *m_imageNum = nullptr;
    QSpinBox *m_numImages = nullptr;
    QDoubleSpinBox *m_interval = nullptr;
    QComboBox *m_sectorCombo = nullptr;
    FingersGridWidget *m_grid = nullptr;
    QScrollArea *m_gridArea = nullptr;
    OneFingerStatPlot *m_statPlot = nullptr;
    QVector<QVector<double>> m_sectorSeries;
    // The images behind the series: a removed image takes its values with it and a replaced
    // (edited) image changes its own values instead of adding a point.
    QVector<ImageValues> m_imageValues;
};
