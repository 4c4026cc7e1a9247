#include "energywindow.h"

#include "accountwindows.h"
#include "appconfig.h"
#include "appenginewidgets.h"
#include "aurachakraspage.h"
#include "auradetailswidget.h"
#include "aurawidget.h"
#include "balancewidget.h"
#include "biorhythmsform.h"
#include "biorhythmspage.h"
#include "buttontextelider.h"
#include "cardwidget.h"
#include "chakraparams.h"
#include "chakrasdynamicwindow.h"
#include "chakrawidget.h"
#include "contentsourcemanager.h"
#include "custommessageform.h"
#include "datafile.h"
#include "diagramspage.h"
#include "diagramwidget.h"
#include "doshaswidget.h"
#include "doubleclickfilter.h"
#include "downloadsource.h"
#include "drawingutils.h"
#include "energybalanceplot.h"
#include "exttextbrowser.h"
#include "fingerpanel.h"
#include "fingersgridwidget.h"
#include "fingerspage.h"
#include "lifestylewidget.h"
#include "multiimagepanel.h"
#include "networkmanager.h"
#include "organspage.h"
#include "outsidetext.h"
#include "personalitypage.h"
#include "radardiagramwidget.h"
#include "resultsresources.h"
#include "sebcontainerwidget.h"
#include "sharebutton.h"
#include "spineteethpage.h"
#include "summarycolors.h"
#include "teethwidget.h"
#include "thememanager.h"
#include "trackerwidget.h"
#include "ui_energywindow.h"
#include "userdata.h"
#include "utils.h"
#include "utilsgui.h"
#include "vertebraswidget.h"
#include "wraprowlayout.h"

#include <QActionGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QScrollArea>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>

namespace {

const QString kTabsKey = QStringLiteral("viewFullScan/tabs");
const QString kAreaDiagramKey = QStringLiteral("viewFullScan/areaDiagramOn");
constexpr int kTrackerMinimumHeight = 170;

// Whether the button is one of a summary card's own: a card keeps its buttons' whole texts, the
// summary scrolling sideways where a row of cards is wider than the view.
bool insideSummaryCard(const QWidget *button)
{
    for (const QWidget *w = button->parentWidget(); w; w = w->parentWidget())
        if (qobject_cast<const CardWidget *>(w))
            return true;
    return false;
}

// In a window too narrow for a page's title row or button row (a long translation on a small
// screen), page titles wrap and button texts are cut at their end with the whole text in the
// tool tip, instead of being cut off at both ends.
void keepPageTextsWhole(QWidget *pages, const QWidget *except)
{
    for (QLabel *label : pages->findChildren<QLabel *>())
        if (label->objectName().endsWith(QLatin1String("HeaderLabel")))
            label->setWordWrap(true);
    for (QToolButton *button : pages->findChildren<QToolButton *>())
        if (!except->isAncestorOf(button) && !insideSummaryCard(button))
            ButtonTextElider::install(button);
}

} // namespace

EnergyWindow::EnergyWindow(QWidget *parent, QWidget *host)
    : ExpWindow(parent, host)
    , m_ui(std::make_unique<Ui_EnergyWindow>())
{
    ResultsResources::init();
    // The form's handlers are connected by name here.
    m_ui->setupUi(this);
    correctToolBar(m_ui->mainToolBar, true);

    UserData *user = UserData::instance();
    const QString site = user->getFunctionOptionString(QStringLiteral("urls"), QStringLiteral("site"));
    const QString siteName
        = user->getFunctionOptionString(QStringLiteral("urls"), QStringLiteral("site_name"));
    // Account options are outside text: the address is an attribute value, the name plain text.
    // One sentence for the translators, so that the link can stand where their language puts it.
    m_ui->CreateMusicButton->setToolTip(
        tr("To use individual music you need to have Restiva (<a href=\"%1\">%2</a>)")
            .arg(site.toHtmlEscaped(), siteName.toHtmlEscaped()));

    m_tabGroup = new QActionGroup(this);
    for (QAction *action : pageActions())
        m_tabGroup->addAction(action);

    const QString analysisName = user->getTranslated(QStringLiteral("view"), QStringLiteral("analysis_name"));
    m_ui->actionAnalysis->setText(analysisName);
    // The account's names are plain text, also where Qt would read markup (tooltips, labels).
    m_ui->actionAnalysis->setToolTip(plainForAutoText(analysisName));
    m_ui->AnalysisHeaderLabel->setTextFormat(Qt::PlainText);
    m_ui->VertebrasHeaderLabel->setTextFormat(Qt::PlainText);
    m_ui->AnalysisHeaderLabel->setText(
        user->getTranslated(QStringLiteral("view"), QStringLiteral("analysis_header")));
    m_ui->actionVertebras->setText(
        user->getTranslated(QStringLiteral("view"), QStringLiteral("vertebras_name")));
    m_ui->actionVertebras->setToolTip(plainForAutoText(m_ui->actionVertebras->text()));
    m_ui->VertebrasHeaderLabel->setText(m_ui->actionVertebras->text());

    // The rows of switches above the chakra chart and the diagrams go on a second line where a
    // language's words are too long for one, each button keeping its whole text.
    WrapRowLayout::replace(m_ui->ChakrasLayout, m_ui->horizontalLayout_11);
    m_ui->horizontalLayout_11 = nullptr;
    WrapRowLayout::replace(m_ui->MainDiagramLayout, m_ui->DiagramTopLayout);
    m_ui->DiagramTopLayout = nullptr;

    reloadTabs();
    buildPages();
    buildSummary();
    // The analysis page's texts keep their whole width; its Expand button sits in the heading row.
    keepPageTextsWhole(m_ui->stackedWidget, m_ui->AnalysisRecommendationsText);
    updateChakrasView();
    // The summary's coloured texts follow the theme.
    if (ThemeManager::exists())
        connect(ThemeManager::instance(), &ThemeManager::changed, this, [this] {
            if (dataFile)
                updateSummary();
        });
}

EnergyWindow::~EnergyWindow()
{
    AppConfig *config = AppConfig::instance();
    if (m_auraChakras)
        m_auraChakras->saveSettings();
    if (m_fingers)
        m_fingers->saveSettings();
    if (m_diagrams)
        config->setValue(kAreaDiagramKey, m_diagrams->areaShown());
}

MultiImagePanel *EnergyWindow::meridianPictures() const
{
    return m_organsPage->meridianPictures();
}

VertebrasWidget *EnergyWindow::vertebrasWidget() const
{
    return m_spineTeeth->spine();
}

SEBContainerWidget *EnergyWindow::vertebrasBars() const
{
    return m_spineTeeth->spineBars();
}

EnergyBalancePlot *EnergyWindow::vertebrasPlot() const
{
    return m_spineTeeth->spinePlot();
}

TeethWidget *EnergyWindow::teethWidget() const
{
    return m_spineTeeth->teeth();
}

EnergyBalancePlot *EnergyWindow::teethPlot() const
{
    return m_spineTeeth->teethPlot();
}

DoshasWidget *EnergyWindow::doshasWidget() const
{
    return m_personality->doshas();
}

LifeStyleWidget *EnergyWindow::lifestyleWidget() const
{
    return m_personality->lifestyle();
}

RadarDiagramWidget *EnergyWindow::enneagramWidget() const
{
    return m_personality->enneagram();
}

BiorhythmsForm *EnergyWindow::biorhythms() const
{
    return m_biorhythms->curves();
}

DiagramWidget *EnergyWindow::areaDiagram() const
{
    return m_diagrams->area();
}

DiagramWidget *EnergyWindow::energyDiagram() const
{
    return m_diagrams->energy();
}

AuraWidget *EnergyWindow::auraWidget() const
{
    return m_auraChakras->aura();
}

AuraDetailsWidget *EnergyWindow::auraDetails() const
{
    return m_auraChakras->auraDetails();
}

ChakraWidget *EnergyWindow::chakraWidget() const
{
    return m_auraChakras->chakra();
}

CustomMessageForm *EnergyWindow::waitingOverlay() const
{
    return m_auraChakras->waiting();
}

QString EnergyWindow::chakraText() const
{
    return m_auraChakras->chakrasSummary();
}

FingersGridWidget *EnergyWindow::fingersGrid() const
{
    return m_fingers->grid();
}

QList<QAction *> EnergyWindow::pageActions() const
{
    return { m_ui->actionSummary,   m_ui->actionLifestyle, m_ui->actionEnergy_field, m_ui->actionChakras,
             m_ui->actionYinYang,   m_ui->actionVertebras, m_ui->actionDoshas,       m_ui->actionTeeth,
             m_ui->actionEnneagram, m_ui->actionDiagram,   m_ui->actionBalance,      m_ui->actionAnalysis,
             m_ui->actionFingers,   m_ui->actionScreening, m_ui->actionBiorhythms,   m_ui->actionProducts,
             m_ui->actionProducts2 };
}

void EnergyWindow::buildPages()
{
    AppConfig *config = AppConfig::instance();

    // Energy field and chakras
    m_auraChakras = new AuraChakrasPage(this, m_ui.get());
    connect(m_auraChakras->aura(), &AuraWidget::currentSelectionChanged, this,
            &EnergyWindow::currentAuraSelectionChanged);
    connect(m_auraChakras->aura(), &AuraWidget::clickedOnSector, this, &EnergyWindow::clickedOnAuraSector);
    // A press on a sector opens its finger's window; a double click opens no second one.
    DoubleClickFilter::install(m_auraChakras->aura(), &AuraWidget::clickedOnSector);
    m_ui->energyFieldTopButtonsLayout->addWidget(
        new ShareButton(this, [this](QString &n, QString &p, QString &t) { getAuraShareContent(n, p, t); }));
    m_ui->chakrasTopButtonLayout->addWidget(new ShareButton(
        this, [this](QString &n, QString &p, QString &t) { getChakraShareContent(n, p, t); }));

    // Organs energy and yin-yang
    m_organsPage = new OrgansPage(this, m_ui.get(), &EnergyWindow::onOrgansAndSystemsFingerPanelClicked,
                                  &EnergyWindow::onYinYangFingerPanelClicked);

    // Vertebrae and teeth
    m_spineTeeth = new SpineTeethPage(this, m_ui.get());
    connect(m_spineTeeth->spine(), &ImageNotesWidget::clickedOnNote, this,
            &EnergyWindow::clickedOnVertebrasNote);
    connect(m_spineTeeth->teeth(), &ImageNotesWidget::itemSelected, this, &EnergyWindow::toothSelected);

    // Diagrams
    m_diagrams = new DiagramsPage(this, m_ui.get());
    for (DiagramWidget *diagram : { m_diagrams->area(), m_diagrams->energy() }) {
        connect(diagram, &DiagramWidget::clickOnDiagram, this, &EnergyWindow::onClickOnDiagram);
        DoubleClickFilter::install(diagram, &DiagramWidget::clickOnDiagram);
    }
    connect(m_ui->AreaDiagramButton, &QToolButton::clicked, this, &EnergyWindow::updateDiagramLayout);
    connect(m_ui->EnergyDiagramButton, &QToolButton::clicked, this,
            [this](bool checked) { updateDiagramLayout(!checked); });
    const bool areaOn = config->boolValue(kAreaDiagramKey, true);
    m_ui->AreaDiagramButton->setChecked(areaOn);
    m_ui->EnergyDiagramButton->setChecked(!areaOn);
    updateDiagramLayout(areaOn);

    // Fingers
    m_fingers = new FingersPage(this, m_ui.get(), &EnergyWindow::fingerPanelClicked);

    // Balance
    m_balance = new BalanceWidget(this);
    m_balance->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_ui->BalanceTabLayout->insertWidget(1, m_balance);

    // Analysis
    m_analysisBars = SEBContainerWidget::createSEBContainerWidget(m_ui->AnalysisTab, false, 1);
    m_interpretationButton = new QToolButton(m_analysisBars);
    m_interpretationButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_interpretationButton->setText(tr("How to interpret?"));
    m_interpretationButton->setIcon(QIcon(QStringLiteral(":/images/icons/web.svg")));
    connect(m_interpretationButton, &QToolButton::clicked, this,
            [this] { openUrl(interpretationVideo(interfaceLanguage())); });
    if (auto *barsLayout = qobject_cast<QBoxLayout *>(m_analysisBars->layout()))
        barsLayout->insertWidget(qMax(0, barsLayout->count() - 1), m_interpretationButton, 0,
                                 Qt::AlignHCenter);
    m_ui->analysisTopButtonLayout->addWidget(new ShareButton(
        this, [this](QString &n, QString &p, QString &t) { getAnalysisShareContent(n, p, t); }));
    // The expand button stands at the end of the recommendations' heading row, above their text:
    // over the text it covered the first heading where lines start at its side (right to left)
    // and the end of long lines.
    m_expandButton = new QToolButton(m_ui->AnalysisTab);
    m_expandButton->setObjectName(QStringLiteral("AnalysisExpandButton"));
    m_expandButton->setCheckable(true);
    m_expandButton->setText(tr("Expand"));
    m_expandButton->setProperty("class", QStringLiteral("btn-info btn_big"));
    connect(m_expandButton, &QToolButton::toggled, this, &EnergyWindow::expandAnalysisTextButtonClicked);
    const int headingAt = m_ui->AnalysisTabLayout->indexOf(m_ui->label);
    m_ui->AnalysisTabLayout->removeWidget(m_ui->label);
    auto *headingRow = new QHBoxLayout;
    headingRow->setObjectName(QStringLiteral("AnalysisRecommendationsHeadingLayout"));
    headingRow->setSpacing(8);
    headingRow->addWidget(m_ui->label, 1, Qt::AlignVCenter);
    headingRow->addWidget(m_expandButton, 0, Qt::AlignVCenter);
    m_ui->AnalysisTabLayout->insertLayout(headingAt, headingRow);

    // Biorhythms, doshas, lifestyle, enneagram
    m_biorhythms = new BiorhythmsPage(this, m_ui.get());
    m_personality = new PersonalityPage(this, m_ui.get());
    connect(m_personality->lifestyle(), &LifeStyleWidget::clicked, this, &EnergyWindow::clickedOnLifeStyle);
    connect(m_personality->enneagram(), &RadarDiagramWidget::clicked, this,
            &EnergyWindow::clickedOnEnneagram);

    // Product pages
    m_reportLoaded = false;
    auto *products = new ExtTextBrowser(NetworkManager::getManager(true), this);
    products->addAnimation(QUrl(QStringLiteral("zf-wait-loader.gif")),
                           QStringLiteral(":/images/loader@2x.gif"));
    products->setOpenLinksInBrowser(true);
    m_products = products;
    m_ui->ProductsLayout->addWidget(m_products);
    if (DownloadSource *reports
        = ContentSourceManager::instance()->getDownloadSource(ContentSourceManager::REPORT_DOWNLOAD_SOURCE))
        connect(reports, &DownloadSource::finished, this, &EnergyWindow::reportDownloadFinished);
    auto *products2 = new ExtTextBrowser(NetworkManager::getManager(true), this);
    products2->setOpenLinksInBrowser(true);
    m_products2 = products2;
    m_ui->Products2Layout->addWidget(m_products2);
    // The product lists are report pages written with dark text for print: they show on white
    // paper on either theme.
    for (QTextBrowser *browser : { m_products, m_products2 })
        browser->setStyleSheet(QStringLiteral("QTextBrowser { background: #ffffff; color: #000000; }"));
}

void EnergyWindow::buildSummary()
{
    // Created in the order they stand, row by row, so that Tab goes through them as they read.
    const QList<QPair<QAction *, void (EnergyWindow::*)()>> cards {
        { m_ui->actionLifestyle, &EnergyWindow::lifestyleCardInfoClicked },
        { m_ui->actionEnergy_field, &EnergyWindow::energyFieldCardInfoClicked },
        { m_ui->actionChakras, &EnergyWindow::chakrasCardInfoClicked },
        { m_ui->actionAnalysis, &EnergyWindow::analysisCardInfoClicked },
        { m_ui->actionBalance, &EnergyWindow::balanceCardInfoClicked },
        { m_ui->actionEnneagram, &EnergyWindow::enneagramCardInfoClicked },
        { m_ui->actionDoshas, &EnergyWindow::doshasCardInfoClicked },
        { m_ui->actionVertebras, &EnergyWindow::vertebrasCardInfoClicked },
        { m_ui->actionTeeth, &EnergyWindow::teethCardInfoClicked },
    };
    for (const auto &entry : cards) {
        auto *card = new CardWidget(this);
        card->setTitle(entry.first->text());
        card->setInfoButtonVisible(false);
        QAction *action = entry.first;
        connect(card, &CardWidget::viewClicked, action, &QAction::trigger);
        connect(card, &CardWidget::infoClicked, this, entry.second);
        m_cards.append(card);
    }

    auto *trackers = new QHBoxLayout;
    trackers->setContentsMargins(0, 0, 0, 0);
    trackers->setSpacing(4);
    for (bool stress : { false, true }) {
        auto *card = new CardWidget(this);
        card->setTitle(stress ? tr("Stress") : tr("Energy"));
        card->setButtonsVisible(false);
        card->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        auto *tracker = new TrackerWidget(this);
        tracker->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        tracker->setExpLimit(10);
        tracker->setExperimentType(ExperimentTypes::FULL_SCAN, true, true);
        tracker->setShowStress(stress);
        tracker->setShowControls(false);
        tracker->setShowBiorhythms(false, false);
        tracker->setListExperimentsMode(true);
        tracker->setShowLegend(false);
        tracker->resetDate();
        // Room for the value scale and the scan dates under the curve.
        tracker->setMinimumHeight(kTrackerMinimumHeight);
        card->addWidget(tracker);
        trackers->addWidget(card);
        (stress ? m_stressTracker : m_energyTracker) = tracker;
    }
    connect(m_ui->SummaryReportButton, &QToolButton::clicked, m_ui->actionConclusions, &QAction::trigger);

    // Main cards: lifestyle, energy field, chakras, analysis; the others below, each row
    // centred between two stretches that share the width with the cards.
    m_ui->SummaryMainCardsLayout->addStretch(1);
    for (int i : { 0, 1, 2, 3 })
        m_ui->SummaryMainCardsLayout->addWidget(m_cards.at(i), 1);
    m_ui->SummaryMainCardsLayout->addStretch(1);
    m_ui->SummaryAddCardsLayout->addStretch(1);
    for (int i : { 4, 5, 6, 7, 8 })
        m_ui->SummaryAddCardsLayout->addWidget(m_cards.at(i), 1);
    m_ui->SummaryAddCardsLayout->addStretch(1);

    // Below the title the cards and the trackers scroll when the window is too low for all of
    // them: the trackers keep room for their scale and dates instead of being squashed.
    auto *scroll = new QScrollArea(m_ui->SummaryTab);
    scroll->setObjectName(QStringLiteral("SummaryScrollArea"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    // A row of cards wider than a narrow view (long button texts of a language) scrolls sideways
    // rather than cutting the cards' buttons.
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    auto *content = new QWidget(scroll);
    content->setObjectName(QStringLiteral("SummaryScrollContent"));
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    m_ui->SummaryTabLayout->removeItem(m_ui->SummaryMainCardsLayout);
    m_ui->SummaryMainCardsLayout->setParent(nullptr);
    column->addLayout(m_ui->SummaryMainCardsLayout, 1);
    m_ui->SummaryTabLayout->removeWidget(m_ui->SummaryAddCardsWidget);
    column->addWidget(m_ui->SummaryAddCardsWidget, 1);
    column->addLayout(trackers, 2);
    scroll->setWidget(content);
    m_ui->SummaryTabLayout->addWidget(scroll, 1);
    m_ui->SummaryTabLayout->setStretch(0, 0);
}

QList<EnergyWindow::TabAction> EnergyWindow::tabActions() const
{
    QList<TabAction> result;
    for (QAction *action : m_ui->mainToolBar->actions()) {
        const QString key = action->property("key").toString();
        if (!key.isEmpty())
            result.append({ action->text(), action->icon(), key });
    }
    return result;
}

void EnergyWindow::reloadTabs()
{
    reorderToolBarActions(m_ui->mainToolBar, AppConfig::instance()->keyValue<bool>(kTabsKey));
    if (dataFile)
        loadFile(dataFile);
    activateFirstvisibleAction(m_tabGroup->actions(), true);
    correctToolBar(m_ui->mainToolBar, true);
}

void EnergyWindow::updateChakrasView()
{
    m_auraChakras->loadChakraView();
    reloadChakrasNames();
}

void EnergyWindow::reloadChakrasNames()
{
    m_auraChakras->reloadChakrasNames();
    updateChakrasCard();
}

void EnergyWindow::setCurrentPalette(ImagePaletteOptions palette)
{
    m_fingers->setPalette(palette);
}

void EnergyWindow::on_actionShowOriginalImage_triggered()
{
    setCurrentPalette(PALETTE_GREY);
}

void EnergyWindow::on_actionShowOldPalette_triggered()
{
    setCurrentPalette(PALETTE_OLD);
}

void EnergyWindow::on_actionShowNewPalette_triggered()
{
    setCurrentPalette(PALETTE_NEW);
}

void EnergyWindow::on_actionShowOriginalImageAura_triggered()
{
    m_auraChakras->setAuraPalette(PALETTE_GREY);
}

void EnergyWindow::on_actionShowOldPaletteAura_triggered()
{
    m_auraChakras->setAuraPalette(PALETTE_OLD);
}

void EnergyWindow::on_actionShowNewPaletteAura_triggered()
{
    m_auraChakras->setAuraPalette(PALETTE_NEW);
}

void EnergyWindow::on_ChakraSimpleViewButton_clicked(bool checked)
{
    m_auraChakras->setSimpleView(!checked);
    updateChakrasCard();
}

void EnergyWindow::on_ChakraOnlyCentersButton_clicked(bool checked)
{
    m_auraChakras->setOnlyCenters(checked);
    reloadChakrasNames();
}

QString EnergyWindow::interfaceLanguage()
{
    // The engine's current language (made at start-up, before any window; none: no language).
    return AppEngineWidgets::exists() ? AppEngineWidgets::instance()->getCurrentLanguageLocale() : QString();
}

QUrl EnergyWindow::interpretationVideo(const QString &language)
{
    // Outside pages: the addresses are settings, one for Russian and one for every other language.
    const bool russian = language.left(2).compare(QLatin1String("ru"), Qt::CaseInsensitive) == 0;
    AppConfig *config = AppConfig::instance();
    return QUrl(russian
                    ? config->stringValue(QStringLiteral("viewFullScan/videoUrlRu"),
                                          QStringLiteral("https://lumetra.example/video/interpretation-ru"))
                    : config->stringValue(QStringLiteral("viewFullScan/videoUrl"),
                                          QStringLiteral("https://lumetra.example/video/interpretation")));
}

QColor EnergyWindow::correctSummaryColor(const QColor &color) const
{
    return SummaryColors::cardColor(color);
}

void EnergyWindow::on_BalancedChakrasButton_clicked()
{
    m_auraChakras->setShowBalance(m_ui->BalancedChakrasButton->isChecked());
}

void EnergyWindow::on_ChakrasDynamicButton_clicked()
{
    if (!dataFile)
        return;
    // A top-level window of its own that deletes itself when closed.
    auto *dynamics = new ChakrasDynamicWindow(dataFile->cardId(), m_auraChakras->onlyCenters());
    dynamics->setAttribute(Qt::WA_DeleteOnClose);
    AccountWindows::addOpenedFrom(dynamics, this);
    dynamics->show();
}

void EnergyWindow::on_OptimalHealthStatusButton_clicked()
{
    m_diagrams->updateAreaOptimum();
}

void EnergyWindow::on_OptimalEnergyStatusButton_clicked()
{
    m_diagrams->updateEnergyOptimum();
}

void EnergyWindow::on_ShowHealthStatusButton_clicked()
{
    m_diagrams->updateHealthOverlay();
}

void EnergyWindow::resizeEvent(QResizeEvent *event)
{
    ExpWindow::resizeEvent(event);
    if (m_auraChakras)
        m_auraChakras->waiting()->resizeToParent();
}

QToolBar *EnergyWindow::getToolbarWidget() const
{
    return m_ui->mainToolBar;
}
