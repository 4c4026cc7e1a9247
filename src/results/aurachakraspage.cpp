// The energy-field and chakras pages of the full-scan window.

#include "aurachakraspage.h"

#include "analysisparams.h"
#include "appconfig.h"
#include "auradetailswidget.h"
#include "aurawidget.h"
#include "chakraparams.h"
#include "chakrawidget.h"
#include "custommessageform.h"
#include "datafile.h"
#include "energywindow.h"
#include "fingerpanel.h"
#include "fingerparams.h"
#include "storedpalette.h"
#include "summarycolors.h"
#include "thememanager.h"
#include "ui_energywindow.h"
#include "utils.h"

#include <QActionGroup>
#include <QColor>
#include <QCoreApplication>
#include <QLabel>
#include <QTextBrowser>
#include <QToolButton>

namespace {

// Read in the constructor and written by saveSettings; the number stored is an ImagePaletteOptions
// value.
const QString kPaletteAuraKey = QStringLiteral("viewFullScan/paletteAura");
const QString kChakraGroup = QStringLiteral("chakrawidget");

// The hint's grey reads on the light theme's white panel; on the dark theme's almost black panel
// it read at 2.7 to 1, so there it is lightened to a grey of the same hue.
QString hoverHint()
{
    const QColor grey(98, 97, 98);
    // Without a theme manager the hint takes the light theme's grey.
    const bool dark = ThemeManager::exists() && ThemeManager::instance()->dark();
    return QStringLiteral("<p align=\"center\"><span style=\"font-size: 12px; color: %1;\">%2</span></p>")
        .arg(dark ? SummaryColors::readableOn(grey, true).name() : grey.name(),
             QCoreApplication::translate("EnergyWindow", "Hover over to see description"));
}

} // namespace

// Builds both charts inside the window's form and ties them to its labels and buttons. The window
// is also the QObject parent, so the page is deleted with it at the latest; the form is held by a
// plain pointer and has to stay valid while the page uses it.
AuraChakrasPage::AuraChakrasPage(EnergyWindow *host, Ui_EnergyWindow *form)
    : QObject(host)
    , m_host(host)
    , m_ui(form)
{
    // Chakras
    m_chakra = ChakraWidget::createChakraWidget(m_ui->ChakraContainerWidget, false, true);
    // Without a chart, a document or a description for the chakra, the text stays empty and the
    // hint comes back.
    connect(m_chakra, &ChakraWidget::mouseOverChakra, this, [this](ChakraWidget *chart, int index) {
        QString text;
        if (chart && m_host->document())
            text = m_host->document()->chakraParams(false)->smallDescription(index, chart->onlyCenters());
        if (text.isEmpty()) {
            showHoverHint();
            return;
        }
        // From here a description stands in the label, and a change of theme must not replace it
        // with the hint.
        m_hintShown = false;
        m_ui->ChakraDescriptionLabel->setHtml(text);
    });
    // The hint's colour follows the theme.
    if (ThemeManager::exists())
        connect(ThemeManager::instance(), &ThemeManager::changed, this, [this] {
            // The colour is written into the hint's HTML, so the hint has to be built again to
            // take the new one.
            if (m_hintShown)
                showHoverHint();
        });
    m_waiting = new CustomMessageForm(CustomMessageForm::WaitMessage, QString(), QString(), m_chakra);
    m_waiting->hide();

    // Energy field
    m_aura = AuraWidget::createAuraWidget(m_ui->EnergyFieldTab, false, true, &m_auraDetails);
    m_aura->setShowTitle(false);
    m_aura->setCanZoom(true);
    m_aura->setCanSelect(true);
    // The details panel may be absent: createAuraWidget receives the address of the pointer, and
    // later uses check it for null.
    if (m_auraDetails)
        m_auraDetails->clearAll();
    // An action group is exclusive by default, so checking one palette unchecks the other two.
    auto *auraPalettes = new QActionGroup(host);
    for (QAction *action : { m_ui->actionShowOriginalImageAura, m_ui->actionShowOldPaletteAura,
                             m_ui->actionShowNewPaletteAura })
        auraPalettes->addAction(action);
    m_ui->ShowOriginalImageButtonAura->setDefaultAction(m_ui->actionShowOriginalImageAura);
    m_ui->ShowOldPaletteButtonAura->setDefaultAction(m_ui->actionShowOldPaletteAura);
    m_ui->ShowNewPaletteButtonAura->setDefaultAction(m_ui->actionShowNewPaletteAura);
    const int auraPalette = storedPalette(kPaletteAuraKey);
    // The order matters: the stored palette number is used as the position in this list.
    const QList<QAction *> auraActions { m_ui->actionShowOriginalImageAura, m_ui->actionShowOldPaletteAura,
                                         m_ui->actionShowNewPaletteAura };
    // A number outside the list leaves all three actions unchecked.
    if (auraPalette >= 0 && auraPalette < auraActions.size())
        auraActions.at(auraPalette)->setChecked(true);
    // The details panel shows the chart's pictures: it takes the same palette from the start.
    setAuraPalette(static_cast<ImagePaletteOptions>(auraPalette));
}

// The chart is reset before it loads, and the caller gets the chart's own result.
bool AuraChakrasPage::loadChakras(DataFile *document, const QString &title)
{
    m_chakra->reset();
    return m_chakra->load(document, title, false);
}

// Only stores the summary; the header shows it once reloadChakrasNames runs, so that call has to
// follow. The document is not touched when shown is false.
void AuraChakrasPage::showChakrasSummary(const DataFile *document, bool shown)
{
    m_chakrasSummary.clear();
    if (shown) {
        const ChakraParams *chakras = document->chakraParams(false);
        // The cast cuts any fraction of the alignment, so 93.6 reads as 93%, while the middle
        // value keeps one decimal. The percent sign after the second marker is plain text.
        m_chakrasSummary = QStringLiteral("%1 %2% %3 %4%5")
                               .arg(chakras->midAlignDescription())
                               .arg(static_cast<int>(chakras->midAlign()))
                               .arg(chakras->midValueDescription())
                               .arg(chakras->midValue(), 0, 'f', 1)
                               .arg(createEnergySuffix(true));
    }
}

bool AuraChakrasPage::loadAura(DataFile *document, const QString &title)
{
    m_aura->reset();
    return m_aura->load(document, title, false);
}

// Brings the palette buttons and the energy header in line with the chart. The document is read
// only when shown is true, and must then have its analysis.
void AuraChakrasPage::prepareAura(const DataFile *document, bool shown)
{
    m_aura->prepareAll();
    if (m_auraDetails)
        m_auraDetails->clearAll();
    m_ui->SelectAuraPaletteWidget->setVisible(m_aura->paletteSupported());
    // The palette is read back from the chart because a scan without grey pictures can force
    // another than the one chosen.
    const int palette = m_aura->imagePalette();
    m_ui->actionShowOriginalImageAura->setChecked(palette == PALETTE_GREY);
    m_ui->actionShowOldPaletteAura->setChecked(palette == PALETTE_OLD);
    m_ui->actionShowNewPaletteAura->setChecked(palette == PALETTE_NEW);
    if (shown) {
        m_aura->correctLastAuraData(document->fingerParams(false), document->analysisParams(false)->energy());
        // The header's figure comes from the chart's selected picture data, not straight from the
        // analysis passed above.
        const double energy = m_aura->imageInfo(m_aura->getSelectedAuraData(), 1).energy;
        m_ui->EnergyHeaderLabel->setText(createEnergyText(energy, true, true));
    } else {
        m_ui->EnergyHeaderLabel->setText(QCoreApplication::translate("EnergyWindow", "Energy"));
    }
}

void AuraChakrasPage::loadChakraView()
{
    // The settings go into the chart first, since the two buttons copy their state from it.
    m_chakra->loadFromConfig(kChakraGroup);
    // Contrary to its name, this button is checked when the simple view is off.
    m_ui->ChakraSimpleViewButton->setChecked(!m_chakra->simpleView());
    m_ui->ChakraOnlyCentersButton->setChecked(m_chakra->onlyCenters());
}

QString AuraChakrasPage::chakrasName() const
{
    return m_chakra->onlyCenters() ? QCoreApplication::translate("EnergyWindow", "Nervous centers")
                                   : QCoreApplication::translate("EnergyWindow", "Chakras");
}

// Has to run after a change of view or summary, as the name depends on onlyCenters and the header
// joins it with the stored summary. The hint replaces any description, which could belong to the
// other view.
void AuraChakrasPage::reloadChakrasNames()
{
    const QString name = chakrasName();
    m_ui->actionChakras->setText(name);
    m_ui->actionChakras->setToolTip(name);
    m_ui->ChakrasHeaderLabel->setText(name + QLatin1Char(' ') + m_chakrasSummary);
    showHoverHint();
}

// The flag set here lasts until a description takes the label; the theme handler relies on it.
void AuraChakrasPage::showHoverHint()
{
    m_hintShown = true;
    m_ui->ChakraDescriptionLabel->setHtml(hoverHint());
}

bool AuraChakrasPage::onlyCenters() const
{
    return m_chakra->onlyCenters();
}

void AuraChakrasPage::setSimpleView(bool simple)
{
    m_chakra->setSimpleView(simple);
}

void AuraChakrasPage::setOnlyCenters(bool centers)
{
    // The chart is switched first, because the name built next is read from it.
    m_chakra->setOnlyCenters(centers);
    reloadChakrasNames();
}

void AuraChakrasPage::setShowBalance(bool balance)
{
    m_chakra->setShowBalance(balance);
}

// Chart and finger pictures in the details panel change together so that they show the same
// palette. The palette actions are not touched here; the constructor and prepareAura check them.
void AuraChakrasPage::setAuraPalette(ImagePaletteOptions palette)
{
    m_aura->setImagePalette(palette);
    if (m_auraDetails && m_auraDetails->fingerPanel())
        m_auraDetails->fingerPanel()->setShowImagePalette(palette);
}

void AuraChakrasPage::showAuraSector(FingerType::Type finger, int sector)
{
    if (!m_auraDetails)
        return;
    m_auraDetails->clearAll();
    // The panel is already empty at this point, so a sector of -1, meaning none, or a missing
    // document leaves it blank.
    if (sector == -1 || !m_host->document())
        return;
    // A scan whose fingers section lacks this finger shows nothing.
    if (const FingerParam *record = m_host->document()->fingerParams(false)->get(finger))
        m_auraDetails->showFingerSector(record, sector);
}

void AuraChakrasPage::saveSettings() const
{
    // Uses the group that loadChakraView reads, so the view comes back as it was left.
    m_chakra->saveToConfig(kChakraGroup);
    // The palette a scan without grey pictures forces is no choice of the user's.
    AppConfig::instance()->setValue(kPaletteAuraKey, static_cast<int>(m_aura->chosenPalette()));
}
