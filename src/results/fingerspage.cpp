// The fingers page of the full-scan window.

#include "fingerspage.h"

#include "appconfig.h"
#include "datafile.h"
#include "doubleclickfilter.h"
#include "energywindow.h"
#include "fingerpanel.h"
#include "fingerparams.h"
#include "fingersgridwidget.h"
#include "storedpalette.h"
#include "ui_energywindow.h"

#include <QActionGroup>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Read in the constructor and written by saveSettings(); with another key the stored choice would
// no longer be found.
const QString kPaletteKey = QStringLiteral("viewFullScan/palette");

} // namespace

FingersPage::FingersPage(EnergyWindow *host, Ui_EnergyWindow *form, PanelSlot panelClicked)
    : QObject(host)
    , m_host(host)
    , m_ui(form)
    , m_panelClicked(panelClicked)
{
    m_fingers = new FingersGridWidget(host);
    setupGrid();
    m_ui->FingersTabLayout->addWidget(m_fingers);
    // The group is exclusive, so checking one switch unchecks the others; chosenPalette() relies
    // on that.
    auto *fingerPalettes = new QActionGroup(host);
    for (QAction *action :
         { m_ui->actionShowOriginalImage, m_ui->actionShowOldPalette, m_ui->actionShowNewPalette })
        fingerPalettes->addAction(action);
    m_ui->ShowOriginalImageButton->setDefaultAction(m_ui->actionShowOriginalImage);
    m_ui->ShowOldPaletteButton->setDefaultAction(m_ui->actionShowOldPalette);
    m_ui->ShowNewPaletteButton->setDefaultAction(m_ui->actionShowNewPalette);
    const int palette = storedPalette(kPaletteKey);
    // The stored number serves both as an index into this list and as an ImagePaletteOptions
    // value, so the switches must stand in the order of that enum.
    const QList<QAction *> paletteActions { m_ui->actionShowOriginalImage, m_ui->actionShowOldPalette,
                                            m_ui->actionShowNewPalette };
    if (palette >= 0 && palette < paletteActions.size())
        paletteActions.at(palette)->setChecked(true);
    setPalette(static_cast<ImagePaletteOptions>(palette));
}

void FingersPage::setupGrid()
{
    // Ten fingers, right hand above the left.
    m_fingers->setupKestoGrid();
    // A click opens the finger's window; a double click opens no second one.
    for (FingerPanel *panel : m_fingers->getPanels()) {
        // The connections belong to the panels, so they are made again at each rebuild of the
        // grid.
        connect(panel, &FingerPanel::clicked, m_host, m_panelClicked);
        DoubleClickFilter::install(panel, &FingerPanel::clicked);
    }
}

// Reads the switches and not the panels, so it still knows the choice after a rebuild. With no
// switch checked the new palette is used.
ImagePaletteOptions FingersPage::chosenPalette() const
{
    if (m_ui->actionShowOriginalImage->isChecked())
        return PALETTE_GREY;
    return m_ui->actionShowOldPalette->isChecked() ? PALETTE_OLD : PALETTE_NEW;
}

bool FingersPage::loadOffline(const DataFile *document)
{
    // The rebuilt panels start with their own default palette; the user's choice must survive
    // the rebuild, or closing the window would store the default as the choice.
    setupGrid();
    setPalette(chosenPalette());
    m_offline = true;
    return m_fingers->loadFromOfflineString(document->offlineDataString(), 0);
}

bool FingersPage::load(const DataFile *document)
{
    // An offline scan may have rebuilt the grid; every full scan shows the ten-finger grid.
    if (m_offline || m_fingers->count() != FingerType::FINGER_5L + 1) {
        // The palette is set after the rebuild, since the fresh panels do not have the user's
        // choice yet.
        setupGrid();
        m_offline = false;
        setPalette(chosenPalette());
    }
    const FingerParams *fingers = document->fingerParams(false);
    bool any = false;
    for (FingerPanel *panel : m_fingers->getPanels()) {
        // Each panel is loaded, with null where the scan has no record for its finger. Skipping it
        // would leave the finger of the scan before.
        const FingerParam *record = fingers->loaded() ? fingers->get(panel->finger()) : nullptr;
        panel->load(record);
        any = any || record;
    }
    return any;
}

void FingersPage::setPalette(ImagePaletteOptions palette)
{
    for (FingerPanel *panel : m_fingers->getPanels()) {
        // Only panels whose palette really changes are repainted.
        if (panel->showImagePalette() != palette) {
            panel->setShowImagePalette(palette);
            panel->update();
        }
    }
}

ImagePaletteOptions FingersPage::palette() const
{
    // setPalette() gives all panels the same palette, so the first one speaks for the grid.
    const QVector<FingerPanel *> panels = m_fingers->getPanels();
    return panels.isEmpty() ? PALETTE_NEW
                            : static_cast<ImagePaletteOptions>(panels.first()->showImagePalette());
}

void FingersPage::saveSettings() const
{
    // With an empty grid nothing is written and the stored choice stays as it was.
    if (!m_fingers->getPanels().isEmpty())
        AppConfig::instance()->setValue(kPaletteKey, m_fingers->getPanels().first()->showImagePalette());
}
