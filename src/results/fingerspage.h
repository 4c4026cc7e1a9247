#pragma once

// The fingers page of the full-scan window: the grid of the ten finger pictures (or an offline
// scan's pictures) with its palette switches. The window builds it once with its form and the
// slot the panels' clicks go to, and fills it from each scan it shows; the other pages copy
// panels from its grid. The palette reaches the settings through saveSettings(). GUI thread only.

#include "colortable.h"
#include "fingertype.h"

#include <QObject>

class DataFile;
class EnergyWindow;
class FingersGridWidget;
class Ui_EnergyWindow;

class FingersPage : public QObject
{
    Q_OBJECT

public:
    using PanelSlot = void (EnergyWindow::*)(FingerType::Type);

    FingersPage(EnergyWindow *host, Ui_EnergyWindow *form, PanelSlot panelClicked);

    // Fill the ten-finger grid from a full scan's finger records; false when the scan has none.
    bool load(const DataFile *document);
    // Show an offline scan's pictures instead; false when there are none.
    bool loadOffline(const DataFile *document);

    void setPalette(ImagePaletteOptions palette);
    // The palette the pictures are shown in.
    ImagePaletteOptions palette() const;
    void saveSettings() const;

    FingersGridWidget *grid() const { return m_fingers; }

private:
    void setupGrid();
    // The palette of the checked switch.
    ImagePaletteOptions chosenPalette() const;

    EnergyWindow *m_host;
    Ui_EnergyWindow *m_ui;
    PanelSlot m_panelClicked;
    FingersGridWidget *m_fingers = nullptr;
    // The grid holds an offline scan's pictures and is rebuilt for the next scan.
    bool m_offline = false;
};
