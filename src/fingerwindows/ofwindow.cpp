/*
 * Shows the images of a one-finger scan as a row of panels above a large view, and on a second tab
 * plots one figure over the series. loadFile fills both tabs; a click on a panel passes through
 * fingerPanelClicked to loadFinger, which shows that image's record in the view. Display changes
 * made in the view are carried to every panel of the row, and m_loadingFinger holds them back
 * while a record is being loaded. Exports and pictures go through the FingerWindows helpers, which
 * report failed writes.
 */
#include "ofwindow.h"

#include "baseoutfile.h"
#include "fingerpanel.h"
#include "fingerparams.h"
#include "fingerpropertylist.h"
#include "fingersgridwidget.h"
#include "fingerwindowsupport.h"
#include "onefingerstatplot.h"
#include "selectdirdialog.h"
#include "ui_ofwindow.h"
#include "utils.h"
#include "utilsgui.h"
#include "viewfingerwindow.h"

#include <QAction>
#include <QActionGroup>
#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>

#include <algorithm>

namespace {

// Settings group for the row's display choices: loadFile reads it into each panel, and
// saveFingerState writes it from the first.
const QString kOfWindowGroup = QStringLiteral("ofwindowfinger");

} // namespace

OfWindow::OfWindow(QWidget *parent, QWidget *viewer)
    : ExpWindow(parent, viewer)
    , ui(std::make_unique<Ui_OfWindow>())
{
    // Comes before setupUi, because the form looks up its icons in the registered resources.
    FingerWindows::initResources();
    ui->setupUi(this);
    correctToolBar(ui->mainToolBar, true);
    if (objectsMode()) {
        ui->actionFingers->setText(tr("Images"));
        ui->actionFingers->setToolTip(ui->actionFingers->text());
    }

    // Only one tab action can be checked at a time. loadFile later picks the opening tab from this
    // group.
    m_tabGroup = new QActionGroup(this);
    m_tabGroup->setExclusive(true);
    m_tabGroup->addAction(ui->actionFingers);
    m_tabGroup->addAction(ui->actionStatistics);

    m_fingersGrid = new FingersGridWidget(ui->FingersTab);
    m_fingersGrid->setObjectName(QStringLiteral("fingersGrid"));
    setGridMargins();
    QScrollArea *scroll = m_fingersGrid->makeScrollable();
    scroll->setObjectName(QStringLiteral("FingersScrollArea"));
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The limits keep the row a low strip, and the view below, added with stretch 1, gets the rest
    // of the height.
    scroll->setMinimumHeight(150);
    scroll->setMaximumHeight(190);
    ui->FingersTabLayout->addWidget(scroll);

    m_fingerView = new ViewFingerWindow(ui->FingersTab);
    // The view is a fixed part of this window. Deleted on close, it would leave m_fingerView
    // pointing at nothing.
    m_fingerView->setAttribute(Qt::WA_DeleteOnClose, false);
    m_fingerView->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_fingerView->setShowFingerName(false);
    // currentIndexChanged, like toggled below, also fires when code sets the control and not only
    // when the user does, so the handlers check m_loadingFinger.
    connect(m_fingerView->sectorsComboBox(), QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &OfWindow::viewFingerSectorSelected);
    connect(m_fingerView->actionShowOriginalImage(), &QAction::triggered, this,
            &OfWindow::actionShowOriginalImageTriggered);
    connect(m_fingerView->actionShowOldPalette(), &QAction::triggered, this,
            &OfWindow::actionShowOldPaletteTriggered);
    connect(m_fingerView->actionShowNewPalette(), &QAction::triggered, this,
            &OfWindow::actionShowNewPaletteTriggered);
    connect(m_fingerView->showSectorsButton(), &QToolButton::toggled, this,
            &OfWindow::showSectorsButton_toggled);
    connect(m_fingerView->showContoursButton(), &QToolButton::toggled, this,
            &OfWindow::showContoursButton_toggled);
    ui->FingersTabLayout->addWidget(m_fingerView, 1);

    m_statPlot = new OneFingerStatPlot(ui->StatisticsTab);
    m_statPlot->setObjectName(QStringLiteral("statPlot"));
    ui->StatisticsTabLayout->addWidget(m_statPlot, 1);

    ui->StatParamCombo->clear();
    // Called only to load the figures; without it the list of names could still be empty. The
    // names must keep the order of fingerProperties(), because statComboSelected uses the combo's
    // index to find the property.
    FingerWindows::fingerProperties();
    ui->StatParamCombo->addItems(FingerPropertyList::instance()->propertyNames());
    // Connected after the combo is filled, so adding the first name does not call
    // statComboSelected yet.
    connect(ui->StatSectorCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &OfWindow::statComboSelected);
    connect(ui->StatParamCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &OfWindow::statComboSelected);
}

// Defaulted here, where the generated form's type is complete, as unique_ptr needs it to delete
// the form.
OfWindow::~OfWindow() = default;

// Switches between finger and plain image wording in the texts, and between a record's own sectors
// and its statistics sectors.
bool OfWindow::objectsMode()
{
    return DataFile::functionOption(QStringLiteral("scan"), QStringLiteral("one_finger_not_finger"), false);
}

QToolBar *OfWindow::getToolbarWidget() const
{
    return ui->mainToolBar;
}

QString OfWindow::defaultName(const QString &extension, const QString &suffix) const
{
    return dataFile ? dataFile->defaultSaveFileName(extension, suffix) : QString();
}

QStringList OfWindow::firstRecordSectorNames() const
{
    // value(0) gives null for an empty series instead of failing. The first record's sector names
    // stand for the whole series.
    const FingerParam *first = dataFile ? dataFile->fingerParams(false)->fingers().value(0) : nullptr;
    if (!first)
        return {};
    return objectsMode() ? first->statSectorNames() : first->sectorNames();
}

void OfWindow::setGridMargins()
{
    // The grid makes a new layout whenever it is set up again: the margins go with each.
    m_fingersGrid->getLayout()->setContentsMargins(6, 6, 6, 6);
}

bool OfWindow::loadFile(DataFile *document)
{
    if (!ExpWindow::loadFile(document))
        return false;
    const bool objects = objectsMode();
    if (document->isOffline()) {
        const QString offline = document->offlineDataString();
        m_fingersGrid->setupOneFingersGridFromOffline(offline);
        setGridMargins();
        // The pictures are loaded only when the row has panels. If either step fails the tab stays
        // hidden, but the document still counts as loaded.
        ui->actionFingers->setVisible(m_fingersGrid->count() > 0
                                      && m_fingersGrid->loadFromOfflineString(offline, 0));
        ui->actionStatistics->setVisible(false);
    } else {
        // The code below takes panel 0 without a check and relies on this set-up having succeeded.
        if (!m_fingersGrid->setupOneFingersGrid(document,
                                                FingerPanelReceiver(this, &OfWindow::fingerPanelClicked)))
            return false;
        setGridMargins();
        m_fingersGrid->setShowFingerName(false);
        for (FingerPanel *panel : m_fingersGrid->getPanels()) {
            panel->setUseStatSectors(objects);
            panel->loadFromConfig(kOfWindowGroup);
        }
        m_fingersGrid->resizeOneFingers();
        FingerPanel *first = m_fingersGrid->getPanel(0);
        ui->FingerHeaderLabel->setText(objects ? tr("Images") : FingerType::longName(first->finger()));
        ui->actionStatistics->setVisible(true);
        ui->actionFingers->setVisible(true);
        m_fingersGrid->setCurrentFinger(0);
        loadFinger(first);
        if (QScrollArea *scroll = m_fingersGrid->getScroll())
            scroll->horizontalScrollBar()->setValue(0);
        m_fingerView->setWindowTitle(ui->FingerHeaderLabel->text());
        m_fingerView->actionMain()->trigger();
        {
            // Clearing and filling the combos would call statComboSelected several times with
            // half-filled lists. The blockers end with this block, and the one call after it draws
            // the plot.
            const QSignalBlocker blockSectors(ui->StatSectorCombo);
            const QSignalBlocker blockParams(ui->StatParamCombo);
            ui->StatSectorCombo->clear();
            // The whole image takes entry 0, so sector k, counted from 0, stands at entry k + 1.
            // statComboSelected passes the entry's index on unchanged.
            ui->StatSectorCombo->addItem(tr("Whole image"));
            ui->StatSectorCombo->addItems(firstRecordSectorNames());
            ui->StatSectorCombo->setCurrentIndex(0);
            ui->StatParamCombo->setCurrentIndex(0);
        }
        statComboSelected(0);
    }
    // Has to follow the setVisible calls above, because the choice is made among the visible
    // actions.
    activateFirstvisibleAction(m_tabGroup->actions(), true);
    // An offline scan has its statistics hidden and so offers no export either.
    ui->actionExport_to_CSV->setVisible(ui->actionStatistics->isVisible() && ui->actionFingers->isVisible());
    return true;
}

void OfWindow::loadFinger(FingerPanel *panel)
{
    // The place in the row is also the place in the record list, so the two must keep the same
    // order. A panel that is not in the row gives -1 and is ignored.
    const int k = int(m_fingersGrid->getPanels().indexOf(panel));
    if (k < 0 || !dataFile)
        return;
    m_fingersGrid->setCurrentFinger(k);
    const bool objects = objectsMode();
    // The finger view keeps its own display choices (palette, sectors, contours); its changes go
    // to the row, never the other way.
    m_loadingFinger = true;
    m_fingerView->loadParams(dataFile->fingerParams(false)->fingers().value(k), objects);
    // Cleared right after the load; if it stayed set, the row would no longer follow the view.
    m_loadingFinger = false;
    m_fingerView->setSelectedSectors(panel->getSelectedSectors());
    // "pindex" counts from 0, so the third panel is shown as 3. Both places of the text are filled
    // in a single arg call, giving "(%1 finger 3)"; with two chained calls the second would
    // replace the inserted "%1" by the number.
    const int n = panel->property("pindex").toInt() + 1;
    // "%1" stays for the finger's name, filled in by the view.
    m_fingerView->setCaptionTemplate(
        objects ? tr("Image %1").arg(n) : tr("(%1 finger %2)").arg(QStringLiteral("%1"), QString::number(n)));
}

void OfWindow::saveFingerState() const
{
    // One panel is enough, since the handlers give each panel of the row the same palette, sectors
    // and contours. An empty row saves nothing.
    if (const FingerPanel *first = m_fingersGrid->getPanel(0))
        first->saveToConfig(kOfWindowGroup);
}

void OfWindow::resizeEvent(QResizeEvent *event)
{
    ExpWindow::resizeEvent(event);
    // Runs once control is back in the event loop, when the layouts have given the row its new
    // height. With the grid as context, the call is dropped if the grid is gone by then.
    QTimer::singleShot(0, m_fingersGrid, &FingersGridWidget::resizeOneFingers);
}

void OfWindow::fingerPanelClicked(FingerType::Type)
{
    // The finger type cannot tell apart several images of the same finger, so the sending panel is
    // used. Called directly, without a signal, this does nothing.
    if (auto *panel = qobject_cast<FingerPanel *>(sender()))
        loadFinger(panel);
}

void OfWindow::on_actionFingers_triggered()
{
    ui->stackedWidget->setCurrentWidget(ui->FingersTab);
}

void OfWindow::on_actionStatistics_triggered()
{
    ui->stackedWidget->setCurrentWidget(ui->StatisticsTab);
}

void OfWindow::viewFingerSectorSelected(int index)
{
    if (m_loadingFinger)
        return;
    for (FingerPanel *panel : m_fingersGrid->getPanels()) {
        // The old selection is cleared first, then the new one set: entry 3 selects sector 2,
        // while entry 0 leaves none selected. Unlike palette, sectors and contours, the selection
        // is not saved.
        panel->setSelectedSector(-1);
        if (index >= 1)
            panel->setSelectedSector(index - 1);
    }
}

void OfWindow::applyPalette(int palette)
{
    if (m_loadingFinger)
        return;
    for (FingerPanel *panel : m_fingersGrid->getPanels())
        panel->setShowImagePalette(palette);
    // Saved after the loop, because the state is read back from the first panel.
    saveFingerState();
}

void OfWindow::actionShowOriginalImageTriggered()
{
    applyPalette(PALETTE_GREY);
}

void OfWindow::actionShowOldPaletteTriggered()
{
    applyPalette(PALETTE_OLD);
}

void OfWindow::actionShowNewPaletteTriggered()
{
    applyPalette(PALETTE_NEW);
}

void OfWindow::showSectorsButton_toggled(bool on)
{
    if (m_loadingFinger)
        return;
    for (FingerPanel *panel : m_fingersGrid->getPanels())
        panel->setShowSectors(on);
    saveFingerState();
}

void OfWindow::showContoursButton_toggled(bool on)
{
    if (m_loadingFinger)
        return;
    for (FingerPanel *panel : m_fingersGrid->getPanels())
        panel->setShowContours(on);
    saveFingerState();
}

// The argument is ignored because both combos are connected here; the current entries are read
// from the combos themselves.
void OfWindow::statComboSelected(int)
{
    const QVector<FingerProperty *> &properties = FingerWindows::fingerProperties();
    const int p = ui->StatParamCombo->currentIndex();
    if (p < 0 || p >= properties.size() || !dataFile)
        return;
    const QString key = properties.at(p)->propertyName();
    // Entry 0 is the whole image and entry 1 the first sector. An empty combo has index -1, which
    // is raised to 0.
    const QVariantList list
        = dataFile->getFingerStatValues(std::max(0, ui->StatSectorCombo->currentIndex()), key);
    // Without values the plot keeps what it showed before.
    if (list.isEmpty())
        return;
    QVector<double> values;
    values.reserve(list.size());
    // A value that cannot be converted counts as 0, so the plot keeps one point for each entry of
    // the list.
    for (const QVariant &value : list)
        values.append(value.toDouble());
    m_statPlot->setValues(values, key);
}

void OfWindow::on_actionExport_to_CSV_triggered()
{
    if (m_fingersGrid->getPanels().isEmpty() || !dataFile)
        return;
    exportData(this, defaultName(QStringLiteral("csv"), tr("(parameters)")), { dataFile },
               firstRecordSectorNames());
}

// Asks for the sectors and figures first and for the file name second, so cancelling either leaves
// no file opened. The result is false both for a cancel and for a failure, and a failed open or
// finish has already been reported, so the caller need not warn again.
bool OfWindow::exportData(QWidget *parent, const QString &defaultFileName,
                          const QVector<DataFile *> &documents, const QStringList &sectorNames)
{
    if (documents.isEmpty())
        return false;
    FingerWindows::FingerExportChoice choice;
    if (!FingerWindows::chooseFingerExport(parent, sectorNames, &choice))
        return false;
    QString path;
    const QSharedPointer<BaseOutFile> file = FingerWindows::openExportFile(parent, defaultFileName, &path);
    if (!file)
        return false;
    // The first document writes the table for the whole list, and one choice of sectors and
    // figures applies to all the documents.
    documents.first()->exportOneFinger(file, documents, choice.sectors, choice.parameters);
    return FingerWindows::finishOutFile(parent, *file, path);
}

void OfWindow::on_FingersSaveAsPictureButton_clicked()
{
    const QString name
        = getSaveFileName(this, tr("Save as picture"), defaultName(QStringLiteral("png"), tr("(fingers)")),
                          tr("PNG files (*.png)"));
    if (!name.isEmpty())
        saveFingersPicture(name);
}

bool OfWindow::saveFingersPicture(const QString &path)
{
    // Without any picture there is nothing to write, and that is no failure.
    const QVector<FingerPanel *> panels = m_fingersGrid->getPanels();
    // all_of is also true for an empty row, so a window without panels ends here as well.
    if (std::all_of(panels.begin(), panels.end(), [](FingerPanel *panel) { return panel->isEmptyImage(); }))
        return true;
    if (m_fingersGrid->saveAsPicture(path, true))
        return true;
    FingerWindows::reportWriteFailure(this, path);
    return false;
}

void OfWindow::on_StatSaveAsPictureButton_clicked()
{
    const QString name
        = getSaveFileName(this, tr("Save as picture"), defaultName(QStringLiteral("png"), tr("(statistics)")),
                          tr("PNG files (*.png)"));
    // An empty name means the dialog was cancelled.
    if (name.isEmpty())
        return;
    if (!m_statPlot->saveAsPicture(name, QSize(-1, -1)))
        FingerWindows::reportWriteFailure(this, name);
}

void OfWindow::on_FingersSaveAllPicturesButton_clicked()
{
    const QString folder
        = SelectDirDialog::path(tr("Select a directory to save the pictures"), QString(), this);
    if (folder.isEmpty())
        return;
    // The names hold the person's name: they are cleaned and must stay inside the chosen folder.
    const QString fingersName = joinInsideFolder(folder, defaultName(QStringLiteral("png"), tr("(fingers)")));
    const QString statName = joinInsideFolder(folder, defaultName(QStringLiteral("png"), tr("(statistics)")));
    // Both names are checked before anything is written, so one refused name stops both pictures.
    // The warning names the folder, as there may be no file path to show.
    if (fingersName.isEmpty() || statName.isEmpty()) {
        FingerWindows::reportWriteFailure(this, QDir(folder).absolutePath());
        return;
    }
    // One picture that cannot be written does not cost the other one.
    saveFingersPicture(fingersName);
    // saveFingersPicture has reported its own failure, so its result is not needed here, and each
    // picture that fails gets its own warning.
    if (!m_statPlot->saveAsPicture(statName, QSize(-1, -1)))
        FingerWindows::reportWriteFailure(this, statName);
}
