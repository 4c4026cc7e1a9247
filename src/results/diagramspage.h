#pragma once

// The organ diagrams page of the full-scan window: the area diagram and the energy diagram on a
// stack, one shown at a time, with their optimum and health-state switches. The window builds it
// once with its form and fills it from each scan it shows; the picture, report and info code
// reach the two diagrams through it. GUI thread only.

#include <QObject>

class DataFile;
class DiagramWidget;
class EnergyWindow;
class QString;
class Ui_EnergyWindow;

class DiagramsPage : public QObject
{
    Q_OBJECT

public:
    DiagramsPage(EnergyWindow *host, Ui_EnergyWindow *form);

    // Fill both diagrams from the scan and switch the optimum and health-state overlays off;
    // false when the scan lacks either diagram, which leaves the page to be hidden.
    bool load(DataFile *document, const QString &title);
    // The energy reserve line under the diagrams; hidden when the scan has none.
    void showEnergyReserve(const DataFile *document);

    // Show the area diagram (or the energy diagram) with the switches that belong to it.
    void showArea(bool area);
    bool areaShown() const;

    // Follow the switches: the optimum of either diagram, the health state over the energy one.
    void updateAreaOptimum();
    void updateEnergyOptimum();
    void updateHealthOverlay();
    // The health state over the energy diagram on or off without touching its switch; pictures
    // are drawn without it, and updateHealthOverlay() restores what the switch says.
    void setHealthOverlay(bool overlay);

    DiagramWidget *area() const { return m_area; }
    DiagramWidget *energy() const { return m_energy; }

private:
    Ui_EnergyWindow *m_ui;
    DiagramWidget *m_area = nullptr;
    DiagramWidget *m_energy = nullptr;
};
