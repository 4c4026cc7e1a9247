/*
 * Builds the before/after window and fills its pages from one scan document. loadFile() clears the
 * views, then calls loadOneSet() for each half, which loads the chakra and energy-field views and
 * adds a comparison panel drawn from the latter. A view numbers its data sets by what was loaded,
 * so auraHalves and chakraHalves translate a data set back to its half, and the selection and
 * hover handlers go through them before they read the document. The tool bar actions switch the
 * pages, and an action is hidden when its page has nothing to show.
 */
#include "bawindow.h"

#include "analysisparams.h"
#include "auradetailswidget.h"
#include "aurawidget.h"
#include "chakraparams.h"
#include "chakrawidget.h"
#include "comparefieldswidget.h"
#include "compareresources.h"
#include "datafile.h"
#include "fingerparams.h"
#include "legendwidget.h"
#include "ui_bawindow.h"
#include "utils.h"
#include "utilsgui.h"

#include <QAction>
#include <QActionGroup>
#include <QDateTime>
#include <QToolButton>

BAWindow::BAWindow(QWidget *parent, QWidget *viewer)
    : ExpWindow(parent, viewer)
    , ui(new Ui_BAWindow)
{
    ensureCompareResources();
    ui->setupUi(this);
    correctToolBar(ui->mainToolBar, true);
    pageActions = new QActionGroup(this);
    pageActions->setExclusive(true);
    for (QAction *action : { ui->actionCompare, ui->actionEnergy_field, ui->actionChakras })
        pageActions->addAction(action);

    chakraView = ChakraWidget::createChakraWidget(ui->ChakraContainerWidget, true, true);
    connect(chakraView, &ChakraWidget::mouseOverChakra, this, &BAWindow::showChakraDescription);
    connect(ui->BalancedChakrasButton, &QToolButton::clicked, this,
            [this](bool checked) { chakraView->setShowBalance(checked); });

    auraView = AuraWidget::createAuraWidget(ui->EnergyFieldTab, true, true, &auraDetails);
    auraView->setShowTitle(false);
    auraView->setCanZoom(true);
    auraView->setCanSelect(false);
    connect(auraView, &AuraWidget::currentSelectionChanged, this, &BAWindow::currentAuraSelectionChanged);
    // createAuraWidget() hands the details widget back through its last argument; the pointer
    // starts as null and is tested before each use.
    if (auraDetails)
        auraDetails->clearAll();
    if (auto *legend = ui->EnergyFieldTab->findChild<LegendWidget *>())
        connect(legend, &LegendWidget::currentRowChanged, this, &BAWindow::currentAuraLegendRowChanged);

    compareFields = new CompareFieldsWidget(this);
    ui->CompareContainerLayout->addWidget(compareFields);

    ui->ChakraDescriptionLabel->setHtml(hoverHint());
}

BAWindow::~BAWindow()
{
    // The form object only holds pointers; the widgets themselves are children of the window and
    // are deleted with it.
    delete ui;
}

QToolBar *BAWindow::getToolbarWidget() const
{
    return ui->mainToolBar;
}

QString BAWindow::hoverHint()
{
    return QStringLiteral(
               "<p align=\"center\"><span style=\"font-size:12px; color:rgb(98,97,98);\">%1</span></p>")
        .arg(tr("Hover over each Chakra to see description"));
}

bool BAWindow::loadFile(DataFile *file)
{
    // The base class goes first, because loadOneSet() reads the document from dataFile; if it
    // refuses the file, the views keep what they show.
    if (!ExpWindow::loadFile(file))
        return false;
    auraView->reset();
    chakraView->reset();
    compareFields->reset();
    // The half maps must be cleared together with the views: data set numbers start again at 0,
    // and old entries would assign the new sets to wrong halves.
    auraHalves.clear();
    chakraHalves.clear();
    const QDateTime before = file->dateTimeData(QStringLiteral("before"), QStringLiteral("created"), true);
    // Before is loaded ahead of after, so with both present the before half is data set 0 in the
    // views and the left panel of the comparison.
    loadOneSet(tr("Before - %1").arg(formatExpTimes(before.toSecsSinceEpoch(), 0)), true);
    loadOneSet(tr("After - %1").arg(formatExpTimes(file->created().toSecsSinceEpoch(), 0)), false);
    auraView->prepareAll();
    if (auraDetails)
        auraDetails->clearAll();
    chakraView->prepareAll();
    compareFields->prepareAll();
    // Without a page to show, the page area and the tool bar are both hidden.
    const bool shown = activateFirstvisibleAction(pageActions->actions(), true);
    ui->stackedWidget->setVisible(shown);
    ui->mainToolBar->setVisible(shown);
    correctToolBar(ui->mainToolBar, true);
    return true;
}

void BAWindow::loadOneSet(const QString &title, bool before)
{
    const bool second = !before;
    const DataFile *file = dataFile;
    const bool chakras = chakraView->load(file, title, second, second ? 1 : 0);
    // Recorded only when the view took the data, so the map stays in step with the view's
    // numbering. If only the after half has chakras, data set 0 maps to half 1.
    if (chakras)
        chakraHalves.added(second ? 1 : 0);
    ui->actionChakras->setVisible(chakras);
    // setChecked() does not emit clicked, the signal the button is connected to, so the view has
    // to be told separately.
    ui->BalancedChakrasButton->setChecked(false);
    chakraView->setShowBalance(false);
    const bool aura = auraView->load(file, title, second, second ? 1 : 0);
    if (aura)
        auraHalves.added(second ? 1 : 0);
    ui->actionEnergy_field->setVisible(aura);
    // Must follow the load above, since the panel's pictures are rendered from the view's selected
    // data set.
    if (aura)
        compareFields->add(file, auraView);
    ui->actionCompare->setVisible(ui->actionEnergy_field->isVisible());
    if (ui->actionEnergy_field->isVisible()) {
        // The view's energy is corrected first; compareFields then reads the corrected value back
        // from the view to renew the label of the panel just added.
        auraView->correctLastAuraData(file->fingerParams(second), file->analysisParams(second)->energy());
        compareFields->correctAuraData(auraView);
        currentAuraLegendRowChanged(0);
    }
}

void BAWindow::currentAuraLegendRowChanged(int row)
{
    // The 1 picks the front projection. A row outside the loaded data sets, such as -1 for no row,
    // brings back the plain heading.
    if (row >= 0 && row < auraView->count())
        ui->EnergyHeaderLabel->setText(createEnergyText(auraView->imageInfo(row, 1).energy, true, true));
    else
        ui->EnergyHeaderLabel->setText(tr("Energy"));
}

void BAWindow::currentAuraSelectionChanged(FingerType::Type finger, int sector)
{
    if (!auraDetails)
        return;
    // Cleared ahead of the checks below, so an invalid selection leaves the details empty and not
    // showing the previous sector.
    auraDetails->clearAll();
    // Without the before half's field the after half is the view's first data set.
    const int half = auraHalves.scan(auraView->getSelectedAuraData());
    if (sector == -1 || !dataFile || half < 0)
        return;
    auraDetails->showFingerSector(dataFile->fingerParams(half == 1)->get(finger), sector);
}

void BAWindow::showChakraDescription(ChakraWidget *sender, int index)
{
    QString text;
    const int half = sender ? chakraHalves.scan(sender->selectedChakraData()) : -1;
    // The document is asked by half, not by data set: half 1 passes true and reads the after scan.
    // No sender or no known data set leaves the text empty, and the hint is shown.
    if (dataFile && half >= 0)
        text = dataFile->chakraParams(half == 1)->smallDescription(index, chakraView->onlyCenters());
    if (text.isEmpty())
        text = hoverHint();
    ui->ChakraDescriptionLabel->setHtml(text);
}

void BAWindow::on_actionCompare_triggered()
{
    ui->stackedWidget->setCurrentWidget(ui->CompareTab);
}

void BAWindow::on_actionEnergy_field_triggered()
{
    ui->stackedWidget->setCurrentWidget(ui->EnergyFieldTab);
}

void BAWindow::on_actionChakras_triggered()
{
    ui->stackedWidget->setCurrentWidget(ui->ChakrasFieldTab);
}

void BAWindow::on_EnergyFieldSaveAsPictureButton_clicked()
{
    if (!dataFile)
        return;
    const QString name
        = getSaveFileName(window(), tr("Save energy field"),
                          dataFile->defaultSaveFileName(QStringLiteral("png"), tr("(energy field)")),
                          tr("PNG files (*.png)"));
    if (!name.isEmpty())
        auraView->saveAsPicture(name, QSize(-1, -1), true, false, auraView->imagePalette());
}

void BAWindow::on_ChakraSaveAsPictureButton_clicked()
{
    if (!dataFile)
        return;
    const QString name = getSaveFileName(
        window(), tr("Save as picture"),
        dataFile->defaultSaveFileName(QStringLiteral("png"), tr("(chakras)")), tr("PNG files (*.png)"));
    if (name.isEmpty())
        return;
    chakraView->saveAsPicture(name, QSize(-1, -1), false, false);
    chakraView->setFocus();
}

void BAWindow::on_CompareSaveAsPictureButton_clicked()
{
    if (compareFields->isEmpty())
        return;
    // The time is written with an underscore because Windows does not allow a colon in file names.
    const QString name
        = getSaveFileName(window(), tr("Save as picture"),
                          tr("Compare fields") + QLatin1Char(' ')
                              + QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh_mm"))
                              + QStringLiteral(".png"),
                          tr("PNG files (*.png)"));
    if (!name.isEmpty())
        compareFields->saveAsPicture(name);
}
