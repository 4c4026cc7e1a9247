/*
 * Shows one finger record on five pages: picture with figures, histogram, contour plot, table of
 * properties and device settings. loadParams is the centre: it fills every page and prepares one
 * row of formatted figures for the whole image and one per sector, from which the sector box
 * handler later picks. Figures, labels and device fields are matched purely by position in
 * parallel lists. The picture panel owns the palette and overlay state, and the buttons and
 * histogram follow it. The view serves as a window of its own, through showFingerWindow, or
 * embedded in another one, where it is loaded again and again.
 */
#include "viewfingerwindow.h"

#include "appenginewidgets.h"
#include "baseoutfile.h"
#include "customprintpreviewdialog.h"
#include "dialogseam.h"
#include "directionisolates.h"
#include "fingerparam.h"
#include "fingerproperty.h"
#include "fingerpropertylist.h"
#include "fingertype.h"
#include "fingerwindowsupport.h"
#include "imagehistogramwidget.h"
#include "isolineplot.h"
#include "nofocusdelegate.h"
#include "programcolors.h"
#include "quickinfowidget.h"
#include "utils.h"
#include "utilsgui.h"

#include "ui_viewfingerwindow.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPrinter>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>

#include <algorithm>

namespace {

QString twoDecimals(double value)
{
    return QString::number(value, 'f', 2);
}

// The twelve formatted figures of the whole image or of one sector.
template<class Record> QStringList figureRow(const Record *record, double energy)
{
    // The order is a contract with m_rowLabels: figure i goes to label i. The energy is a
    // parameter because the image and the sectors offer it under different method names.
    return { QString::number(record->area()),
             twoDecimals(energy),
             twoDecimals(record->midIntensity()),
             QString::number(record->innerNoiseArea()),
             twoDecimals(record->innerNoiseAreaPercent()),
             twoDecimals(record->outerContourLength()),
             twoDecimals(record->outerContourRadius()),
             twoDecimals(record->areaC()),
             twoDecimals(record->innerContourLength()),
             twoDecimals(record->innerContourRadius()),
             twoDecimals(record->coeffEntropy()),
             twoDecimals(record->outerFormCoeff()) };
}

// The width of a panel of rows in a scroll area under a title: the rows' own with the area's frame
// and its vertical scroll bar, or the title's, whichever is wider. The scroll bar shows where the
// rows are taller than the window (the taller lines of Chinese, Japanese and Korean fonts) and
// would cover the values beside it.
int scrolledPanelWidth(const QScrollArea *area, const QWidget *rows, const QWidget *title)
{
    // With rows 150 wide, a frame of 1 and a scroll bar of 15, the panel gets 150 + 2 + 15 = 167,
    // unless the title needs more.
    const int scrollBar = area->verticalScrollBar()->sizeHint().width();
    return std::max(title->sizeHint().width(), rows->sizeHint().width() + 2 * area->frameWidth() + scrollBar);
}

// The width a choice box needs to draw its widest entry whole. Qt's own hint measures the entries'
// ink, which a closing bracket or a full-width one leaves narrower than the room the text takes
// ("7. 大脑区（血管）" lost its last pixels).
int choiceBoxWidth(const QComboBox *box)
{
    int widest = 0;
    // Measures the advance, the room the text takes, rather than its ink. An empty box leaves the
    // width at 0.
    for (int i = 0; i < box->count(); ++i)
        widest = std::max(widest, box->fontMetrics().horizontalAdvance(box->itemText(i)));
    QStyleOptionComboBox option;
    // initFrom copies only the general widget state; frame and editability belong to the combo box
    // and are set by hand, as the style's result depends on them.
    option.initFrom(box);
    option.frame = box->hasFrame();
    option.editable = box->isEditable();
    const QSize text(widest + 2, box->fontMetrics().height());
    // The style adds its own frame, margins and arrow to the text size, so the result suits the
    // style in use.
    return box->style()->sizeFromContents(QStyle::CT_ComboBox, &option, text, box).width();
}

} // namespace

// setupUi comes before everything that touches the form. The three label lists are filled here
// once, and loadParams relies on their order and length.
ViewFingerWindow::ViewFingerWindow(QWidget *parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui_ViewFingerWindow>())
{
    FingerWindows::initResources();
    ui->setupUi(this);
    // A window opened by showFingerWindow deletes itself when closed, so a pointer kept to it
    // elsewhere can dangle.
    setAttribute(Qt::WA_DeleteOnClose);
    // Right to left the energy scale stays one left-to-right run.
    ui->label_10->setText(isolateEnergyScale(ui->label_10->text()));
    const bool large = AppEngineWidgets::exists() && AppEngineWidgets::instance()->largeIcons();
    correctToolBar(ui->toolBar, true);
    ui->toolBar->setIconSize(large ? QSize(24, 24) : QSize(16, 16));

    m_pageGroup = new QActionGroup(this);
    m_pageGroup->setExclusive(true);
    for (QAction *action :
         { ui->actionMain, ui->actionSpectrum, ui->actionIsoline, ui->actionInformation, ui->actionDevice })
        m_pageGroup->addAction(action);
    m_paletteGroup = new QActionGroup(this);
    m_paletteGroup->setExclusive(true);
    for (QAction *action :
         { ui->actionShowOriginalImage, ui->actionShowOldPalette, ui->actionShowNewPalette })
        m_paletteGroup->addAction(action);
    // As default action, each button takes over the action's icon, tick and trigger, so the
    // palette handlers need only the actions.
    ui->ShowOriginalImageButton->setDefaultAction(ui->actionShowOriginalImage);
    ui->ShowOldPaletteButton->setDefaultAction(ui->actionShowOldPalette);
    ui->ShowNewPaletteButton->setDefaultAction(ui->actionShowNewPalette);

    m_fingerPanel = FingerPanel::create(this, FingerType::FINGER_1R);
    m_fingerPanel->setObjectName(QStringLiteral("fingerPanel"));
    m_fingerPanel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    ui->FPanelLayout->insertWidget(0, m_fingerPanel, 1);

    m_histogram = new ImageHistogramWidget();
    m_histogram->setObjectName(QStringLiteral("histogram"));
    m_histogram->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    connect(m_histogram, &ImageHistogramWidget::histogramSelected, this,
            &ViewFingerWindow::histogramSelected);
    ui->SpectrumLayout->insertWidget(0, m_histogram, 1);

    m_isolinePlot = new IsolinePlot(ui->ContoursTab);
    m_isolinePlot->setObjectName(QStringLiteral("isolinePlot"));
    ui->IsolineLayout->addWidget(m_isolinePlot);

    changeToolButtonsIconsSize(ui->FingerParamsToolbarWidget, large);

    // Same order as figureRow, twelve entries each. Inserting a figure in one list only would
    // shift all later values to wrong labels.
    m_rowLabels = { ui->MainAreaLabel,           ui->MainEnergyLabel,        ui->MainMidIntensityLabel,
                    ui->InnerNoiseLabel,         ui->InnerNoisePercentLabel, ui->OuterContourLengthLabel,
                    ui->OuterContourRadiusLabel, ui->NormAreaLabel,          ui->InnerContourLengthLabel,
                    ui->InnerContourRadiusLabel, ui->CoeffEntropyLabel,      ui->OuterFormCoeffLabel };
    // Same order as the five spectrum values in loadParams.
    m_spectrumLabels
        = { ui->SpectrumMaxIntesityLabel, ui->SpectrumMinIntesityLabel, ui->SpectrumMeanIntesityLabel,
            ui->SpectrumPeakIntesityLabel, ui->SpectrumWidthLabel };
    // Captions and values share one index with the array in fillDevicePage; for example index 3 is
    // the frequency and index 4, the power level label, shows pulseWidth().
    m_deviceCaptions
        = { ui->BlackLevelLabelC, ui->GainLabelC,  ui->DischargeEnergyLabelC, ui->FrequencyLabelC,
            ui->PowerLevelLabelC, ui->DelayLabelC, ui->AdvanceLabelC };
    m_deviceValues = { ui->BlackLevelLabel, ui->GainLabel,  ui->DischargeEnergyLabel, ui->FrequencyLabel,
                       ui->PowerLevelLabel, ui->DelayLabel, ui->AdvanceLabel };

    centerWindowOnDesktop(this);
    // trigger both ticks the action and runs its handler, so the toolbar and the visible page
    // start out in agreement.
    ui->actionMain->trigger();
}

ViewFingerWindow::~ViewFingerWindow() = default;

QComboBox *ViewFingerWindow::sectorsComboBox() const
{
    return ui->ViewSectorsComboBox;
}

QTableWidget *ViewFingerWindow::infoTable() const
{
    return ui->InfoTable;
}

QToolButton *ViewFingerWindow::showSectorsButton() const
{
    return ui->ShowSectorsButton;
}

QToolButton *ViewFingerWindow::showContoursButton() const
{
    return ui->ShowContoursButton;
}

QAction *ViewFingerWindow::actionShowOriginalImage() const
{
    return ui->actionShowOriginalImage;
}

QAction *ViewFingerWindow::actionShowOldPalette() const
{
    return ui->actionShowOldPalette;
}

QAction *ViewFingerWindow::actionShowNewPalette() const
{
    return ui->actionShowNewPalette;
}

QAction *ViewFingerWindow::actionMain() const
{
    return ui->actionMain;
}

QAction *ViewFingerWindow::actionDevice() const
{
    return ui->actionDevice;
}

void ViewFingerWindow::on_actionMain_triggered()
{
    ui->MainStackWidget->setCurrentWidget(ui->MainTab);
}

void ViewFingerWindow::on_actionSpectrum_triggered()
{
    ui->MainStackWidget->setCurrentWidget(ui->SpectrumTab);
}

void ViewFingerWindow::on_actionIsoline_triggered()
{
    ui->MainStackWidget->setCurrentWidget(ui->ContoursTab);
}

void ViewFingerWindow::on_actionInformation_triggered()
{
    ui->MainStackWidget->setCurrentWidget(ui->InformationTab);
}

void ViewFingerWindow::on_actionDevice_triggered()
{
    ui->MainStackWidget->setCurrentWidget(ui->DeviceTab);
}

void ViewFingerWindow::on_actionShowOriginalImage_triggered()
{
    setCurrentPalette(PALETTE_GREY);
}

void ViewFingerWindow::on_actionShowOldPalette_triggered()
{
    setCurrentPalette(PALETTE_OLD);
}

void ViewFingerWindow::on_actionShowNewPalette_triggered()
{
    setCurrentPalette(PALETTE_NEW);
}

// Can also run when loadParams copies the panel's state to the button; the panel then just
// receives the value it already has.
void ViewFingerWindow::on_ShowSectorsButton_toggled(bool checked)
{
    m_fingerPanel->setShowSectors(checked);
}

void ViewFingerWindow::on_ShowContoursButton_toggled(bool checked)
{
    m_fingerPanel->setShowContours(checked);
}

// Opens a separate window for a record, or returns null without one. The palette is set before
// loadParams, which ticks the palette action from the panel's state; the sectors come after it,
// because it fills the sector box.
ViewFingerWindow *ViewFingerWindow::showFingerWindow(const FingerParam *param, const QVector<int> &sectors,
                                                     const QString &title, bool useStatSectors,
                                                     ImagePaletteOptions palette)
{
    if (!param)
        return nullptr;
    auto *window = new ViewFingerWindow();
    window->setWindowTitle(param->name());
    window->setCurrentPalette(palette);
    window->loadParams(param, useStatSectors);
    // Entry 0 is the whole image, so sector 3 is entry 4 and sector -1 is entry 0. If entry 0 is
    // already current no signal follows, but loadParams has shown the whole image by then.
    if (sectors.size() == 1)
        window->ui->ViewSectorsComboBox->setCurrentIndex(std::max(0, sectors.first() + 1));
    else
        window->setSelectedSectors(sectors);
    window->m_captionTitle = title;
    // "%1" stays in the template and is filled by caption(). The bare title is kept beside it so
    // that a language change can rebuild the template.
    window->m_captionTemplate = title + tr("(%1 finger)");
    window->show();
    // Centres again once the window has been on screen for a moment. The guard covers a window
    // closed and deleted within those 10 ms.
    QPointer<ViewFingerWindow> guard(window);
    QTimer::singleShot(10, window, [guard] {
        if (guard)
            centerWindowOnDesktop(guard);
    });
    return window;
}

ViewFingerWindow *ViewFingerWindow::showFingerWindow(const FingerParam *param, int sector,
                                                     const QString &title, bool useStatSectors,
                                                     ImagePaletteOptions palette)
{
    return showFingerWindow(param, QVector<int> { sector }, title, useStatSectors, palette);
}

// Works on a copy, so the placeholder survives and the caption follows the finger the panel holds
// at the time of the call.
QString ViewFingerWindow::caption() const
{
    return QString(m_captionTemplate)
        .replace(QStringLiteral("%1"), FingerType::name(m_fingerPanel->finger()));
}

void ViewFingerWindow::setCurrentPalette(ImagePaletteOptions palette)
{
    // The panel has to switch first, because the histogram takes its colours from the panel's
    // current palette.
    m_fingerPanel->setShowImagePalette(palette);
    m_histogram->loadColors(m_fingerPanel->getCurrentImagePalette(), true);
}

void ViewFingerWindow::setShowFingerName(bool show)
{
    m_fingerPanel->setShowFingerName(show);
}

// One sector is chosen through the box, so its figures appear as well. Several are only
// highlighted on the picture while the figures stay those of the whole image; an empty list simply
// shows the whole image.
void ViewFingerWindow::setSelectedSectors(const QVector<int> &sectors)
{
    if (sectors.size() == 1) {
        ui->ViewSectorsComboBox->setCurrentIndex(sectors.first() + 1);
        return;
    }
    // "All sectors" shows the whole image and clears the highlight even when it was chosen already.
    if (ui->ViewSectorsComboBox->currentIndex() == 0)
        on_ViewSectorsComboBox_currentIndexChanged(0);
    else
        ui->ViewSectorsComboBox->setCurrentIndex(0);
    // Has to follow the reset above, whose handler clears the highlight. For {2, 5} the box stands
    // at "All sectors" and both sectors are then passed to the panel.
    for (int sector : sectors)
        m_fingerPanel->setSelectedSector(sector);
}

// Replaces the content of all pages and may be called repeatedly on the same window. The panel is
// loaded first, since the buttons, palette and histogram colours are read from it.
void ViewFingerWindow::loadParams(const FingerParam *param, bool useStatSectors)
{
    m_sectorRows.clear();
    m_useStatSectors = useStatSectors;
    m_fingerPanel->load(param);
    m_fingerPanel->setUseStatSectors(useStatSectors);
    // Ticks the action matching the panel's palette. setChecked emits no triggered signal, so the
    // palette is not set a second time.
    switch (m_fingerPanel->showImagePalette()) {
    case PALETTE_GREY:
        ui->actionShowOriginalImage->setChecked(true);
        break;
    case PALETTE_OLD:
        ui->actionShowOldPalette->setChecked(true);
        break;
    case PALETTE_NEW:
        ui->actionShowNewPalette->setChecked(true);
        break;
    default:
        break;
    }
    ui->ShowContoursButton->setChecked(m_fingerPanel->showContours());
    ui->ShowSectorsButton->setChecked(m_fingerPanel->showSectors());

    // Adding the first entry to an empty box selects it and would run the handler before the rows
    // exist. The block lasts until the end of the method, so the handler is called by hand and
    // nobody else connected to the box hears of the reload.
    const QSignalBlocker blocker(ui->ViewSectorsComboBox);
    ui->ViewSectorsComboBox->clear();
    ui->ViewSectorsComboBox->addItem(tr("All sectors"));
    // Without a record there are no rows, so the handler blanks the figure labels. The code below
    // dereferences the record.
    if (!param) {
        on_ViewSectorsComboBox_currentIndexChanged(0);
        return;
    }
    // Row 0 is the whole image and row k + 1 is sector k, exactly the numbering of the box
    // entries.
    m_sectorRows.append(figureRow(param, param->energy()));
    // The same choice of sectors feeds the box, the figure rows and the table, so their numbering
    // agrees.
    const QVector<FingerSector *> &sectors = useStatSectors ? param->statSectors() : param->sectors();
    for (int k = 0; k < sectors.size(); ++k) {
        const FingerSector *sector = sectors.at(k);
        ui->ViewSectorsComboBox->addItem(QStringLiteral("%1. %2").arg(k + 1).arg(sector->name()));
        m_sectorRows.append(figureRow(sector, sector->energyI()));
    }
    // The width depends on the entries, so it is taken only after the last one is added.
    ui->ViewSectorsComboBox->setMinimumWidth(choiceBoxWidth(ui->ViewSectorsComboBox));
    ui->ViewSectorsComboBox->setCurrentIndex(0);
    on_ViewSectorsComboBox_currentIndexChanged(0);

    const QImage picture = param->picture();
    ui->MainImageSizeLabel->setText(QStringLiteral("%1x%2").arg(picture.width()).arg(picture.height()));
    const Ellipse *ellipse = param->ellipse();
    ui->EllipseDimensionsLabel->setText(
        QStringLiteral("%1x%2").arg(twoDecimals(ellipse->axisA()), twoDecimals(ellipse->axisB())));
    // The smaller axis gives the circle: axes of 52.50 and 40.00 show 40.00.
    ui->InnerCircleRadiusLabel->setText(twoDecimals(std::min(ellipse->axisA(), ellipse->axisB())));
    // The panel fits the values of the whole image, which are only now all in place.
    fitParamsPanel();

    const Spectrum *spectrum = param->spectrum();
    // Has to be loaded before histogramSelected, which reads pixel counts from it.
    m_histogram->loadHistogram(m_fingerPanel->getCurrentImagePalette(), spectrum->spectrum());
    const int values[5] = { spectrum->maxIntencity(), spectrum->minIntencity(), spectrum->midIntencity(),
                            spectrum->peakIntencity(), spectrum->width() };
    for (int i = 0; i < 5; ++i)
        m_spectrumLabels.at(i)->setText(QString::number(values[i]));
    // A column picked for the previous finger says nothing about this one, so the selection is
    // dropped.
    histogramSelected(-1);

    m_isolinePlot->load(param->contour(), picture.width(), ellipse->theta());

    const QVector<FingerProperty *> &properties = FingerWindows::fingerProperties();
    // Column 0 holds the name, so property j sits in column j + 1 everywhere in this table.
    ui->InfoTable->setColumnCount(1 + properties.size());
    ui->InfoTable->setHorizontalHeaderItem(0, new QTableWidgetItem(tr("Name")));
    // The one-finger window loads on every panel click: a column keeps the delegate it has.
    for (int column = 0; column < ui->InfoTable->columnCount(); ++column) {
        if (!qobject_cast<NoFocusDelegate *>(ui->InfoTable->itemDelegateForColumn(column)))
            ui->InfoTable->setItemDelegateForColumn(column, new NoFocusDelegate(ui->InfoTable));
    }
    for (int j = 0; j < properties.size(); ++j)
        ui->InfoTable->setHorizontalHeaderItem(j + 1,
                                               new QTableWidgetItem(properties.at(j)->propertyDescription()));
    ui->InfoTable->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Drops the rows of the finger loaded before; addValuesToInfoTable only ever appends. The
    // headers stay.
    ui->InfoTable->setRowCount(0);
    // The whole image has to be the first row, because retranslate renames the cell at (0, 0).
    addValuesToInfoTable(tr("Whole image"), param);
    for (int k = 0; k < sectors.size(); ++k)
        addValuesToInfoTable(QStringLiteral("%1. %2").arg(k + 1).arg(sectors.at(k)->name()), sectors.at(k));
    ui->InfoTable->resizeColumnsToContents();
    ui->InfoTable->resizeRowsToContents();

    fillDevicePage(param);
}

void ViewFingerWindow::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

// Restores after a language change what the form's own retranslation resets or does not know. It
// can run before a record is loaded, hence the checks for an empty box and table.
void ViewFingerWindow::retranslate()
{
    // The form names the window "View finger"; its owner named it after the finger.
    const QString title = windowTitle();
    // This resets the window title and the energy scale text to the form's, so both are set again
    // below.
    ui->retranslateUi(this);
    // A window of its own is named after its finger; an embedded view gets back the title saved
    // above.
    setWindowTitle(isWindow() ? FingerType::name(m_fingerPanel->finger()) : title);
    ui->label_10->setText(isolateEnergyScale(ui->label_10->text()));
    // The suffix is translated text, so the template is rebuilt from the untranslated title.
    // Without a title the template is left alone.
    if (!m_captionTitle.isEmpty())
        m_captionTemplate = m_captionTitle + tr("(%1 finger)");
    if (ui->ViewSectorsComboBox->count() > 0) {
        ui->ViewSectorsComboBox->setItemText(0, tr("All sectors"));
        ui->ViewSectorsComboBox->setMinimumWidth(choiceBoxWidth(ui->ViewSectorsComboBox));
    }
    if (ui->InfoTable->columnCount() > 0) {
        ui->InfoTable->setHorizontalHeaderItem(0, new QTableWidgetItem(tr("Name")));
        const QVector<FingerProperty *> &properties = FingerWindows::fingerProperties();
        for (int j = 0; j < properties.size() && j + 1 < ui->InfoTable->columnCount(); ++j)
            ui->InfoTable->setHorizontalHeaderItem(
                j + 1, new QTableWidgetItem(properties.at(j)->propertyDescription()));
        if (ui->InfoTable->rowCount() > 0)
            ui->InfoTable->item(0, 0)->setText(tr("Whole image"));
        ui->InfoTable->resizeColumnsToContents();
    }
    // Run again with the remembered column, so that the word "No" changes language while a picked
    // column keeps its numbers.
    histogramSelected(m_histogramIndex);
    fitParamsPanel();
}

// Highlights the chosen sector and shows its figures. For entry 3 the panel gets sector 2 and the
// labels get row 3; entry 0 highlights nothing and shows the image's row.
void ViewFingerWindow::on_ViewSectorsComboBox_currentIndexChanged(int index)
{
    // Clears the old highlight first, including several sectors set by setSelectedSectors.
    m_fingerPanel->setSelectedSector(-1);
    if (index >= 1)
        m_fingerPanel->setSelectedSector(index - 1);
    // value() returns an empty list for an index without a row, such as -1, and then an empty
    // string for each label, so the labels go blank instead of reading out of range.
    const QStringList row = m_sectorRows.value(index);
    for (int i = 0; i < m_rowLabels.size(); ++i)
        m_rowLabels.at(i)->setText(row.value(i));
    // The new figures can be longer or shorter than the last ones.
    fitParamsPanel();
}

void ViewFingerWindow::fitParamsPanel()
{
    ui->ParamsContainerWidget->setFixedWidth(
        scrolledPanelWidth(ui->FPanelParamsSrollArea, ui->BaseParamsWidget, ui->ParamsTitleLabel));
}

void ViewFingerWindow::addValuesToInfoTable(const QString &name, const QObject *values)
{
    const int row = ui->InfoTable->rowCount();
    // The row has to exist before the cells are set, since setTableLastRowColValue writes to the
    // last row of the table.
    ui->InfoTable->setRowCount(row + 1);
    ui->InfoTable->setItem(row, 0, new QTableWidgetItem(name));
    const QVector<FingerProperty *> &properties = FingerWindows::fingerProperties();
    for (int j = 0; j < properties.size(); ++j) {
        // The name is looked up at run time in Qt's property system. A name the object does not
        // declare, like a null object, gives an invalid value and so an empty cell. The byte array
        // is held in a variable so that its data outlives the call.
        const QByteArray key = properties.at(j)->propertyName().toLatin1();
        setTableLastRowColValue(values ? values->property(key.constData()) : QVariant(), properties.at(j),
                                j + 1);
    }
}

// Writes one cell of the last row: the text is rounded for reading, the unrounded value goes along
// for the CSV export, and the property decides the colour.
void ViewFingerWindow::setTableLastRowColValue(const QVariant &value, const FingerProperty *property,
                                               int column)
{
    QString text;
    switch (value.userType()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::UChar:
        text = QString::number(value.toLongLong());
        break;
    case QMetaType::Double:
    case QMetaType::Float:
        text = twoDecimals(value.toDouble());
        break;
    default:
        text = value.toString();
        break;
    }
    auto *item = new QTableWidgetItem(text);
    // A double of 12.3456 is displayed as 12.35 but exported from this role as 12.3456.
    item->setData(Qt::UserRole, value);
    // A value that is not a number counts as 0 here. Transparent and green leave the cell plain;
    // any other colour also gets dark gray text.
    const QColor zone = property ? property->color(value.toDouble()) : QColor(Qt::transparent);
    if (zone.alpha() != 0 && zone != ZoneColors::ZGreen) {
        item->setBackground(zone);
        item->setForeground(ProgramColors::PDarkGray);
    }
    ui->InfoTable->setItem(ui->InfoTable->rowCount() - 1, column, item);
}

// Needs a record, which loadParams has checked. An unknown device hides the whole page's action,
// and a known one shows it again, as the same view may load scans of different devices.
void ViewFingerWindow::fillDevicePage(const FingerParam *param)
{
    const FingerDeviceInfo *info = param->deviceInfo();
    ui->DeviceNameLabel->setText(info->device()->name());
    ui->ChipIDLabel->setText(info->chipId());
    if (info->device()->isUnknown()) {
        ui->actionDevice->setVisible(false);
        return;
    }
    ui->actionDevice->setVisible(true);
    const int values[7] = { info->blackLevel(), info->gain(),  info->energyLevel(), info->frequencyCode(),
                            info->pulseWidth(), info->delay(), info->advance() };
    for (int i = 0; i < 7; ++i) {
        // A negative value marks a setting that is not given, and its caption disappears with it;
        // 0 is a real value and is shown.
        const bool shown = values[i] >= 0;
        m_deviceCaptions.at(i)->setVisible(shown);
        m_deviceValues.at(i)->setVisible(shown);
        // Index 3 is the frequency code, displayed times 100: code 10 appears as 1000.
        if (shown)
            m_deviceValues.at(i)->setText(QString::number(i == 3 ? values[i] * 100 : values[i]));
    }
}

// Shows intensity and pixel count of a histogram column from 0 to 255; any other index means no
// selection. The index is remembered for retranslate.
void ViewFingerWindow::histogramSelected(int index)
{
    m_histogramIndex = index;
    if (index < 0 || index > 255) {
        ui->SpectrumHistogramIntesityLabel->setText(tr("No"));
        ui->SpectrumHistogramPixelCountLabel->setText(tr("No"));
    } else {
        ui->SpectrumHistogramIntesityLabel->setText(QString::number(index));
        ui->SpectrumHistogramPixelCountLabel->setText(QString::number(m_histogram->spectrumValue(index)));
    }
    // The numbers and the translated "No" differ in width, so the panel is fitted again each time.
    ui->SpectrumParamsContainerWidget->setFixedWidth(scrolledPanelWidth(
        ui->SpectrumParamsScrollArea, ui->SpectrumParamsWidget, ui->SpectrumParamsTitleLabel));
}

void ViewFingerWindow::on_CopyToClipBoardButton_clicked()
{
    // The sectors are drawn into the copy only if they are visible on screen; saving as a picture
    // follows the same rule.
    QApplication::clipboard()->setPixmap(m_fingerPanel->renderToPixmap(m_fingerPanel->showSectors()));
}

void ViewFingerWindow::on_SaveAsPictureButton_clicked()
{
    const QString name = caption() + QStringLiteral(".png");
    const QString file = getSaveFileName(this, tr("Save finger picture"), name, tr("PNG files (*.png)"));
    if (file.isEmpty())
        return;
    FingerWindows::savePicture(this, m_fingerPanel->renderToPixmap(m_fingerPanel->showSectors()), file);
}

void ViewFingerWindow::on_PrintButton_clicked()
{
    // Declared before the preview so that it outlives the dialog, which keeps a pointer to it.
    QPrinter printer(QPrinter::ScreenResolution);
    printer.setPageOrientation(QPageLayout::Landscape);
    CustomPrintPreviewDialog preview(&printer, this);
    preview.setCSVExport(false);
    // The dialog asks for the page through this signal, possibly several times, so it has to be
    // connected before the dialog runs.
    connect(&preview, &QPrintPreviewDialog::paintRequested, this, &ViewFingerWindow::paintRequested);
    DialogSeam::exec(&preview);
}

// Draws one page: the caption, a line under it and the finger in the rest of the space.
void ViewFingerWindow::paintRequested(QPrinter *printer)
{
    if (!printer)
        return;
    // Only the size is used. The painter's origin already lies at the corner of the printable
    // area, so drawing starts at 0, 0.
    const QRect area = printer->pageLayout().paintRectPixels(printer->resolution());
    const int w = area.width();
    const int h = area.height();
    QPainter painter(printer);
    // The painter stays inactive when printing could not be started, and then nothing may be
    // drawn.
    if (!painter.isActive())
        return;
    painter.setFont(setupFontSize(this, 16));
    painter.setPen(Qt::black);
    painter.drawText(QRect(0, 0, w, h), Qt::AlignLeft | Qt::AlignTop, caption());
    // One and a half text lines: with a font height of 20 the picture starts at 30 and the line is
    // drawn at 29.
    const int g = painter.fontMetrics().height() * 3 / 2;
    painter.drawLine(0, g - 1, w - 1, g - 1);
    m_fingerPanel->paintTo(painter, QRect(0, g, w, h - g), false);
}

QString ViewFingerWindow::descriptionHtml() const
{
    const QStringList descriptions {
        tr("<b>Area</b> - Amount of light quanta generated by the subject in computer units - pixels."),
        tr("<b>Area (C)</b> - ratio of Area or LUMI-gram glow to the Area of glow of calibration cylinder "
           "(for "
           "sector or whole image)."),
        tr("<b>Normalized area </b>- the ratio of LUMI-gram area to the area of the inner oval."),
        tr("<b>Intensity</b> - Averaged Energy of light emission in computer units."),
        tr("<b>Inner noise</b> - Amount of light in the inner contour of the LUMI-gram – characteristic of "
           "the "
           "organism activity."),
        tr("<b>Energy</b> - Energy of light in 10<sup>-2</sup> Joules."),
        tr("<b>Energy (C)</b> - energy corrected to sectors angular size."),
        tr("<b>EC (Entropy coefficient)</b> - the ratio of LUMI-gram external contour to the internal "
           "contour."),
        tr("<b>FC (Form Coefficient)</b> - is calculated according to the formula: FC = aL<sup>2</sup>/S, "
           "where L "
           "is the length of the LUMI-gram external contour and S is the LUMI-gram area."),
    };
    QString html = QStringLiteral("<p>") + descriptions.join(QLatin1Char(' ')) + QStringLiteral("</p>");
    // The norms table describes the ordinary sectors only, so a view of statistics sectors ends
    // with the descriptions.
    if (m_useStatSectors)
        return html;
    html += QStringLiteral(
                "<p><b>%1</b></p><table border=\"1\" style=\"border-style:solid\" cellspacing=\"-1\" "
                "cellpadding=\"3\"><tr><td>%2</td><td>%3</td><td>%4</td></tr>")
                .arg(tr("Norms of the calculated parameters for sector or whole image."), tr("Value"),
                     tr("Area (C)"), tr("Energy (C)"));
    // Zone names are translated, while the ranges are fixed UTF-8 text because of the division
    // sign, which is why they go through fromUtf8 below.
    const struct
    {
        QString zone;
        const char *areaC;
        const char *energyC;
    } norms[] = {
        { tr("Very low"), "-3 ÷ -2", "0 ÷ 2" }, { tr("Low"), "-2 ÷ -1", "2 ÷ 4" },
        { tr("Optimal"), "-1 ÷ 1", "4 ÷ 6" },   { tr("Hightened"), "1 ÷ 2", "6 ÷ 8" },
        { tr("High"), "2 ÷ 3", "8 ÷ 10" },
    };
    // Right to left a range keeps its order ("-3 ÷ -2" read "2- ÷ 3-" in its cell).
    for (const auto &norm : norms)
        html += QStringLiteral("<tr><td>%1</td><td>%2</td><td>%3</td></tr>")
                    .arg(norm.zone, DirectionIsolates::ltr(QString::fromUtf8(norm.areaC)),
                         DirectionIsolates::ltr(QString::fromUtf8(norm.energyC)));
    html += QStringLiteral("</table>");
    return html;
}

// Keeps to one description per finger view: an existing child is brought forward instead of
// opening a second.
void ViewFingerWindow::on_ShowFingerParamsInfopushButton_clicked()
{
    if (auto *open = findChild<QuickInfoWidget *>()) {
        open->activateWindow();
        open->raise();
        return;
    }
    auto *info = new QuickInfoWidget(this);
    info->setContent(descriptionHtml(), false);
    info->move(ui->InfoTable->mapToGlobal(QPoint(0, 0)));
    info->show();
}

// Writes the table as it stands, headers first. The output position is moved by hand, one column
// after each cell and one row after each line, so a skipped step would overwrite or misplace
// cells.
void ViewFingerWindow::on_InfoExportToCSVButton_clicked()
{
    QString path;
    const QSharedPointer<BaseOutFile> file
        = FingerWindows::openExportFile(this, caption() + QStringLiteral(".csv"), &path);
    if (!file)
        return;
    for (int column = 0; column < ui->InfoTable->columnCount(); ++column) {
        const QTableWidgetItem *header = ui->InfoTable->horizontalHeaderItem(column);
        *file << (header ? header->text() : QString());
        file->incCol(1);
    }
    file->incRow(1);
    for (int row = 0; row < ui->InfoTable->rowCount(); ++row) {
        for (int column = 0; column < ui->InfoTable->columnCount(); ++column) {
            const QTableWidgetItem *item = ui->InfoTable->item(row, column);
            const QVariant value = item ? item->data(Qt::UserRole) : QVariant();
            // The type of the stored value decides the form: these types go out as numbers at full
            // precision. Other types, and the name column, which stores no value, go out as the
            // displayed text.
            if (value.userType() == QMetaType::Int || value.userType() == QMetaType::UChar)
                *file << value.toInt();
            else if (value.userType() == QMetaType::Double || value.userType() == QMetaType::Float)
                *file << value.toDouble();
            else
                *file << (item ? item->text() : QString());
            file->incCol(1);
        }
        file->incRow(1);
    }
    FingerWindows::finishOutFile(this, *file, path);
}
