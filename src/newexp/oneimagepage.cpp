#include "oneimagepage.h"

#include "calcparams.h"
#include "fingerpanel.h"
#include "fingerparam.h"
#include "fingersgridwidget.h"
#include "newexpwidget.h"
#include "offlinefingercache.h"
#include "onefingerstatplot.h"
#include "scanner.h"
#include "tsectorset.h"
#include "utilsgui.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QResizeEvent>
#include <QScrollArea>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

double roundToHundredths(double value)
{
    return std::round(value * 100.0) / 100.0;
}

} // namespace

OneImagePage::OneImagePage(QWidget *parent)
    : CapturePage(parent)
{
}

void OneImagePage::attach(Scanner *scanner, const CapturePageSetup &setup)
{
    attachControls(scanner, setup);
    m_fingerChoice = control<QWidget>(QStringLiteral("OneFingerSelectFingerWidget"));
    m_fingerCombo = control<QComboBox>(QStringLiteral("OneFingerSelectFingerCombo"));
    m_scanSerie = control<QToolButton>(QStringLiteral("OneFinger_ScanSerieButton"));
    m_stopSerie = control<QToolButton>(QStringLiteral("OneFinger_StopSerieButton"));
    m_settings = control<QToolButton>(QStringLiteral("OneFingerSettingsButton"));
    m_imageNum = control<QLabel>(QStringLiteral("OneFinger_ImageNumLabel"));
    m_numImages = control<QSpinBox>(QStringLiteral("OneFinger_NumImagesEdit"));
    m_interval = control<QDoubleSpinBox>(QStringLiteral("OneFinger_IntervalEdit"));
    m_sectorCombo = control<QComboBox>(QStringLiteral("OneFingerSelectSectorCombo"));
    {
        // Filling the box chooses its first entry: the handler of the choice is not to hear of it.
        const QSignalBlocker block(m_fingerCombo);
        for (int k = 0; k < 10; ++k)
            m_fingerCombo->addItem(FingerType::name(FingerType::Type(k)), k);
    }

    // The series settings sit in the row of controls, which wraps where the page is narrow; they
    // are never squeezed below what their texts and values need.
    for (QWidget *w : std::initializer_list<QWidget *> {
             control<QLabel>(QStringLiteral("label_2")), m_imageNum, m_numImages,
             control<QLabel>(QStringLiteral("label_3")), m_interval }) {
        w->setMinimumWidth(w->sizeHint().width());
        w->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    }

    m_fingerChoice->hide();
    m_grid = new FingersGridWidget;
    m_grid->setObjectName(QStringLiteral("OneImageGrid"));
    // The panels, the sector choice and the plot scroll together below the fixed rows: when a
    // notice above the page leaves less room than their minimum heights need, the page scrolls
    // instead of cutting off the bottom of the plot.
    auto *lower = control<QWidget>(QStringLiteral("OneFingerResultsPanel"));
    auto *lowerLayout = control<QVBoxLayout>(QStringLiteral("OneFingerResultsLayout"));
    m_gridArea = m_grid->makeScrollable();
    // The pictures are to be judged: four panels across, each a quarter of the row's width and
    // three quarters as high, more scroll across. Where the room is short the panels keep that
    // size and the results below them scroll instead. One row never scrolls down.
    m_gridArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_gridArea->installEventFilter(this);
    sizePictures();
    // The sector box stands close to the plot it chooses for, and both close below the panels.
    lowerLayout->setSpacing(2);
    lowerLayout->insertWidget(0, m_gridArea);
    m_statPlot = new OneFingerStatPlot(lower);
    m_statPlot->setObjectName(QStringLiteral("OneFingerStatPlot"));
    m_statPlot->setTitle(NewExpWidget::tr("Energy (C)"));
    m_statPlot->setAutoScale(true);
    m_statPlot->setMaxValues(50);
    // Room for the value labels of the scale, which a shorter plot leaves out, in the plot's
    // font as it stands (a style sheet or the application may change it).
    keepRoomForValueLabels();
    m_statPlot->installEventFilter(this);
    lowerLayout->addWidget(m_statPlot, 1);
    // The page's own background shows through.
    auto *results = control<QScrollArea>(QStringLiteral("OneFingerResultsScroll"));
    results->viewport()->setAutoFillBackground(false);
    // The results' bar stays: one that came and went with the results' height would change the
    // row's width, the pictures' size with it and so the results' height again, without end at
    // some heights of the window.
    results->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    lower->setAutoFillBackground(false);

    // The finger box, the sector box, "Scan serie" and the settings button have handlers on the
    // new-scan page.
    connect(m_stopSerie, &QToolButton::clicked, scanner, &Scanner::stopSerie);
    connect(scanButton(), &QToolButton::clicked, this, [this]() { m_scanner->scan(0); });
    finishSetup();
}

void OneImagePage::keepRoomForValueLabels()
{
    m_statPlot->setMinimumHeight(m_statPlot->heightForValueLabels());
}

bool OneImagePage::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_statPlot && (event->type() == QEvent::FontChange || event->type() == QEvent::Polish))
        keepRoomForValueLabels();
    // The panels follow the row's width once it is laid out; their new height changes only the
    // row's height, which asks for nothing more.
    if (watched == m_gridArea && event->type() == QEvent::Resize
        && static_cast<QResizeEvent *>(event)->oldSize().width() != m_gridArea->width())
        QTimer::singleShot(0, this, &OneImagePage::sizePictures);
    return CapturePage::eventFilter(watched, event);
}

void OneImagePage::clearImages()
{
    m_grid->clear();
    m_imageValues.clear();
    m_statPlot->clear();
    OneFingerStatPlot::setZones(m_statPlot, true);
}

void OneImagePage::setFingerChoiceEnabled(bool enabled)
{
    m_fingerCombo->setEnabled(enabled);
}

void OneImagePage::showSelectedSector()
{
    sectorChosen(m_sectorCombo->currentIndex());
}

void OneImagePage::followCanScan()
{
    CapturePage::followCanScan();
    const bool on = m_scanner->canScan();
    m_scanSerie->setEnabled(on);
    m_settings->setEnabled(on);
}

void OneImagePage::followCanStop()
{
    const bool on = m_scanner->canStop();
    m_stopSerie->setVisible(on);
    m_imageNum->setVisible(on);
}

void OneImagePage::followSerie()
{
    m_imageNum->setVisible(m_scanner->isSerie());
}

void OneImagePage::followSerieCounter()
{
    m_imageNum->setText(
        QStringLiteral("%1/%2").arg(m_scanner->serieCounter()).arg(m_scanner->serieMaxCounter()));
}

void OneImagePage::followCurrentFinger()
{
    if (!isCurrent())
        return;
    const int at = findIndexForComboData(m_fingerCombo, int(m_scanner->currentFinger()));
    if (at >= 0)
        m_fingerCombo->setCurrentIndex(at);
}

void OneImagePage::prepareScan()
{
    clearImages();
    m_sectorSeries.clear();
    fingerChosen(m_fingerCombo->currentIndex());
    m_sectorCombo->setCurrentIndex(0);
}

void OneImagePage::sizePictures()
{
    m_grid->resizeOneFingers();
    // Fewer pictures than fill the row stand side by side from where it begins, not spread
    // across it. Set on every sizing: a new scan gives the grid a new layout.
    m_grid->getLayout()->setAlignment(Qt::AlignLeft);
}

void OneImagePage::startUpload(int index)
{
    FingerPanel *panel = m_grid->findPanelByIndex(index);
    if (!panel) {
        m_grid->addToRow(0, m_scanner->currentFinger(), m_panelReceiver);
        sizePictures();
        panel = m_grid->getPanel(m_grid->count() - 1);
        // The panel carries the controller's number of its image: removing and showing go by it.
        m_grid->setIndexOf(panel, index);
        panel->setShowRemoveButton(true);
        panel->setOverrideFingerName(NewExpWidget::tr("Image %1").arg(index + 1));
    }
    if (panel)
        panel->ShowUploadOverlay(true, false);
}

void OneImagePage::endUpload(int index, bool failed)
{
    FingerPanel *panel = m_grid->findPanelByIndex(index);
    if (!panel)
        return;
    FingerType::Type held = FingerType::FINGER_1R;
    // A new image the server did not get is gone; an edited one keeps the image it was to replace.
    if (failed && !m_scanner->fingerCache()->getFingerType(index, held))
        m_grid->removePanel(panel);
    else
        panel->ShowUploadOverlay(false, false);
}

void OneImagePage::showImage(int index)
{
    const std::shared_ptr<const CalcParams> record = m_scanner->fingerParameters();
    FingerPanel *panel = m_grid->findPanelByIndex(index);
    if (!panel || !record)
        return;
    panel->loadAnalysis(*record);
    showCapture(panel, *record);

    panel->setUseStatSectors(true);
    panel->setSelectedSector(m_sectorCombo->currentIndex() - 1);
    ImageValues image;
    image.index = index;
    image.values.append(roundToHundredths(record->Energy));
    for (const auto &sector : record->statSectors)
        image.values.append(roundToHundredths(sector.EnergyAbs));
    const auto held = std::find_if(m_imageValues.begin(), m_imageValues.end(),
                                   [index](const ImageValues &values) { return values.index == index; });
    if (held != m_imageValues.end()) {
        // An edited image replaces its own values.
        *held = image;
        rebuildSeries();
        return;
    }
    m_imageValues.append(image);
    appendToSeries(image);
    const int selected = qMax(0, m_sectorCombo->currentIndex());
    if (selected < m_sectorSeries.size() && !m_sectorSeries.at(selected).isEmpty())
        m_statPlot->addValue(m_sectorSeries.at(selected).last());
}

void OneImagePage::appendToSeries(const ImageValues &image)
{
    if (m_sectorSeries.size() < image.values.size())
        m_sectorSeries.resize(image.values.size());
    for (int s = 0; s < image.values.size(); ++s)
        m_sectorSeries[s].append(image.values.at(s));
}

void OneImagePage::rebuildSeries()
{
    for (QVector<double> &series : m_sectorSeries)
        series.clear();
    for (const ImageValues &image : qAsConst(m_imageValues))
        appendToSeries(image);
    const int selected = qMax(0, m_sectorCombo->currentIndex());
    if (selected < m_sectorSeries.size() && !m_sectorSeries.at(selected).isEmpty()) {
        m_statPlot->setValues(m_sectorSeries.at(selected), QStringLiteral("energyI"));
    } else {
        m_statPlot->clear();
        OneFingerStatPlot::setZones(m_statPlot, true);
    }
}

void OneImagePage::removeFinger(FingerPanel *panel)
{
    if (!panel || !m_grid->getPanels().contains(panel) || m_grid->indexOf(panel) < 0)
        return;
    if (!askQuestion(this, NewExpWidget::tr("Question"), NewExpWidget::tr("Remove finger image?")))
        return;
    const int index = m_grid->indexOf(panel);
    if (m_scanner->removeFinger(index)) {
        m_grid->removePanel(panel);
        m_imageValues.erase(
            std::remove_if(m_imageValues.begin(), m_imageValues.end(),
                           [index](const ImageValues &values) { return values.index == index; }),
            m_imageValues.end());
        rebuildSeries();
    }
}

void OneImagePage::fingerChosen(int index)
{
    if (!isCurrent() || index < 0)
        return;
    const auto finger = FingerType::Type(m_fingerCombo->itemData(index).toInt());
    if (!m_scanner->expStarted()) {
        m_scanner->setCurrentFinger(finger);
    } else {
        QVector<FingerPanel *> others;
        for (FingerPanel *panel : m_grid->getPanels())
            if (panel->finger() != finger)
                others.append(panel);
        if (others.isEmpty()) {
            m_scanner->setCurrentFinger(finger);
        } else if (!askQuestion(this, NewExpWidget::tr("Question"),
                                NewExpWidget::tr("Change current finger and recalculate?"))) {
            // Going back runs this choice again for the finger kept: it asks nothing (every image
            // is of that finger) and rebuilds the sector list.
            m_fingerCombo->setCurrentIndex(
                findIndexForComboData(m_fingerCombo, int(m_scanner->currentFinger())));
            return;
        } else {
            TSectorSet set(finger);
            set.divideEqual(16);
            for (FingerPanel *panel : others) {
                panel->setFinger(finger);
                panel->setOverrideFingerName(
                    NewExpWidget::tr("Image %1").arg(panel->property("pindex").toInt() + 1));
                panel->setSectors(set, true);
            }
            m_scanner->setCurrentFinger(finger);
            m_scanner->recalcFingers();
        }
    }
    rebuildSectorList();
}

void OneImagePage::rebuildSectorList()
{
    const QStringList names = FingerParam::statSectorNamesStatic();
    while (m_sectorSeries.size() <= names.size())
        m_sectorSeries.append(QVector<double>());
    const QSignalBlocker block(m_sectorCombo);
    m_sectorCombo->clear();
    m_sectorCombo->addItem(NewExpWidget::tr("Whole image"));
    for (const QString &name : names)
        m_sectorCombo->addItem(name);
    m_sectorCombo->setCurrentIndex(0);
    sectorChosen(0);
}

void OneImagePage::sectorChosen(int index)
{
    for (FingerPanel *panel : m_grid->getPanels()) {
        panel->setSelectedSector(-1);
        if (index > 0)
            panel->setSelectedSector(index - 1);
    }
    if (index >= 0 && index < m_sectorSeries.size() && !m_sectorSeries.at(index).isEmpty())
        m_statPlot->setValues(m_sectorSeries.at(index), QStringLiteral("energyI"));
}

void OneImagePage::startSerie()
{
    // The box holds whole hundredths of a second; rounding keeps 2.01 s from becoming 2009 ms.
    m_scanner->startSerie(int(std::lround(m_interval->value() * 1000)), m_numImages->value(), 5);
}
