#pragma once

// The result window of a stress-test scan: the scan's stress and energy as zone bars, and the
// left and right ring finger pictures with a palette switch; a click on a finger opens its finger
// view. Exports the stress-test table and each page as a picture, and remembers the palette
// ("viewParams/palette") when it is destroyed. The viewer keeps one for all stress-test scans.

#include "expwindow.h"
#include "fingertype.h"

#include <memory>

class FingersGridWidget;
class QActionGroup;
class SEBContainerWidget;
class Ui_ParametersWindow;

class ParametersWindow : public ExpWindow
{
    Q_OBJECT

public:
    ParametersWindow(QWidget *parent, QWidget *viewer);
    ~ParametersWindow() override;

    bool loadFile(DataFile *file) override;
    QToolBar *getToolbarWidget() const override;

    FingersGridWidget *fingersGrid() const { return m_fingersGrid; }
    SEBContainerWidget *analysisBars() const { return m_analysisBars; }

private slots:
    // The form's handlers, connected by name.
    void on_actionParameters_triggered();
    void on_actionFingers_triggered();
    void on_actionExport_to_CSV_triggered();
    void on_AnalysisSaveAsPictureButton_clicked();
    void on_FingersSaveAsPictureButton_clicked();
    void on_actionShowOriginalImage_triggered();
    void on_actionShowOldPalette_triggered();
    void on_actionShowNewPalette_triggered();
    // From the clicked signal of each finger panel.
    void fingerPanelClicked(FingerType::Type finger);

private:
    void setPalette(int palette);
    void hideFullScanBars();
    QString defaultName(const QString &extension, const QString &suffix) const;

    std::unique_ptr<Ui_ParametersWindow> ui;
    QActionGroup *m_pageActions = nullptr;
    QActionGroup *m_paletteActions = nullptr;
    SEBContainerWidget *m_analysisBars = nullptr;
    FingersGridWidget *m_fingersGrid = nullptr;
};
