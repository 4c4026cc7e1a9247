#pragma once

// The result window of a before/after scan: the two halves of one scan document side by side.
// Three pages chosen on its tool bar: both energy fields as panels of the comparison grid (before
// left, after right), both energy fields in one energy-field view with a header showing the
// selected half's front energy and the finger sector details, and both halves' chakras in one
// chakra view with a hover description and the balanced reference. Each page saves as PNG.

#include "datasetscans.h"
#include "expwindow.h"
#include "fingertype.h"

class AuraDetailsWidget;
class AuraWidget;
class ChakraWidget;
class CompareFieldsWidget;
class QActionGroup;
class Ui_BAWindow;

class BAWindow : public ExpWindow
{
    Q_OBJECT
public:
    BAWindow(QWidget *parent, QWidget *viewer);
    ~BAWindow() override;

    bool loadFile(DataFile *file) override;
    QToolBar *getToolbarWidget() const override;
    void loadOneSet(const QString &title, bool before);

    // The hint shown while no chakra is hovered.
    static QString hoverHint();

    AuraWidget *auraView = nullptr;
    ChakraWidget *chakraView = nullptr;
    Ui_BAWindow *ui = nullptr;
    QActionGroup *pageActions = nullptr;
    AuraDetailsWidget *auraDetails = nullptr;
    CompareFieldsWidget *compareFields = nullptr;

    void showChakraDescription(ChakraWidget *sender, int index);

public slots:
    void currentAuraSelectionChanged(FingerType::Type finger, int sector);
    void currentAuraLegendRowChanged(int currentrow);

private slots:
    void on_actionCompare_triggered();
    void on_actionEnergy_field_triggered();
    void on_actionChakras_triggered();
    void on_EnergyFieldSaveAsPictureButton_clicked();
    void on_ChakraSaveAsPictureButton_clicked();
    void on_CompareSaveAsPictureButton_clicked();

private:
    // The half (0 before, 1 after) of each data set of the energy-field and chakra views.
    DataSetScans auraHalves;
    DataSetScans chakraHalves;
};
