#pragma once

// The energy-field and chakras pages of the full-scan window: the energy-field picture with its
// sector details and palette switches, and the chakra chart with its description, view switches
// and the overlay shown while music is made. The window builds it once with its form and fills it
// from each scan it shows; the page reads the scan the window shows (its host's document). The
// palette and the chart's view reach the settings through saveSettings(). GUI thread only.

#include "colortable.h"
#include "fingertype.h"

#include <QObject>
#include <QString>

class AuraDetailsWidget;
class AuraWidget;
class ChakraWidget;
class CustomMessageForm;
class DataFile;
class EnergyWindow;
class Ui_EnergyWindow;

class AuraChakrasPage : public QObject
{
    Q_OBJECT

public:
    AuraChakrasPage(EnergyWindow *host, Ui_EnergyWindow *form);

    // Fill the chart from the scan; false when the scan has no chakras, which leaves the page to
    // be hidden. showChakrasSummary() then writes the mean alignment and energy for the header
    // when the page is shown, and nothing otherwise.
    bool loadChakras(DataFile *document, const QString &title);
    void showChakrasSummary(const DataFile *document, bool shown);
    // Fill the energy field from the scan; false when the scan has none. prepareAura() then
    // clears the sector details, offers the palettes the pictures support and, when the page is
    // shown, writes the field's energy into the header.
    bool loadAura(DataFile *document, const QString &title);
    void prepareAura(const DataFile *document, bool shown);

    // The chart's view from the settings, and the texts that name chakras or nervous centres.
    void loadChakraView();
    void reloadChakrasNames();
    // The name of the chart's page as the chart shows it: chakras or nervous centres.
    QString chakrasName() const;
    // The mean alignment and energy of the shown scan's chakras, empty when the page is hidden.
    QString chakrasSummary() const { return m_chakrasSummary; }
    bool onlyCenters() const;

    // The chart's view switches.
    void setSimpleView(bool simple);
    void setOnlyCenters(bool centers);
    void setShowBalance(bool balance);

    void setAuraPalette(ImagePaletteOptions palette);
    // The details of a finger sector of the energy field; -1 clears them.
    void showAuraSector(FingerType::Type finger, int sector);

    void saveSettings() const;

    AuraWidget *aura() const { return m_aura; }
    AuraDetailsWidget *auraDetails() const { return m_auraDetails; }
    ChakraWidget *chakra() const { return m_chakra; }
    CustomMessageForm *waiting() const { return m_waiting; }

private:
    // "Hover over to see description" in the chakra description box, in a grey that reads on the
    // theme.
    void showHoverHint();

    EnergyWindow *m_host;
    Ui_EnergyWindow *m_ui;
    AuraDetailsWidget *m_auraDetails = nullptr;
    AuraWidget *m_aura = nullptr;
    ChakraWidget *m_chakra = nullptr;
    CustomMessageForm *m_waiting = nullptr;
    QString m_chakrasSummary;
    // Whether the description box shows the hint (and not a chakra's description).
    bool m_hintShown = false;
};
