#pragma once

// The result window of a stress-test scan: the scan's stress and energy as zone bars, and the
// left and right ring finger pictures with a palette switch; a click on a finger opens its finger
// view. Exports the stress-test table and each page as a picture, and remembers the palette
// ("viewParams/palette") when it is destroyed. The viewer keeps one for all stress-test scans.

#include "expwindow.h"
#include "fingertype.h"

class FingersGridWidget;
class QAction;
class QActionGroup;
class QStackedWidget;
class QToolBar;
class SEBContainerWidget;

class ParametersWindow : public ExpWindow
{
    Q_OBJECT

public:
    ParametersWindow(QWidget *parent, QWidget *viewer);
    ~ParametersWindow() override;

    bool loadFile(DataFile *file) override;
    QWidget *getToolbarWidget() const override;

    FingersGridWidget *fingersGrid() const { return m_fingersGrid; }
    SEBContainerWidget *analysisBars() const { return m_analysisBars; }

private slots:
    void fingerPanelClicked(FingerType::Type finger);

private:
    void on_actionParameters_triggered();
    void on_actionFingers_triggered();
    void on_actionExport_to_CSV_triggered();
    void on_AnalysisSaveAsPictureButton_clicked();
    void on_FingersSaveAsPictureButton_clicked();

    void buildForm();
    void setPalette(int palette);
    void hideFullScanBars();
    QString defaultName(const QString &extension, const QString &suffix) const;

    QToolBar *m_toolBar = nullptr;
    QStackedWidget *m_stack = nullptr;
    QActionGroup *m_pageActions = nullptr;
    QActionGroup *m_paletteActions = nullptr;
    QAction *m_actionParameters = nullptr;
    QAction *m_actionFingers = nullptr;
    QAction *m_actionExport = nullptr;
    QAction *m_paletteAction[3] = {};
    SEBContainerWidget *m_analysisBars = nullptr;
    FingersGridWidget *m_fingersGrid = nullptr;
};
