#include "viewfingerwindow.h"

#include "appenginewidgets.h"
#include "baseoutfile.h"
#include "customprintpreviewdialog.h"
#include "dialogseam.h"
#include "fingerparam.h"
#include "fingerproperty.h"
#include "fingerpropertylist.h"
#include "fingerwindowsupport.h"
#include "imagehistogramwidget.h"
#include "isolineplot.h"
#include "nofocusdelegate.h"
#include "programcolors.h"
#include "quickinfowidget.h"
#include "utils.h"
#include "utilsgui.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The twelve value labels of the main page, in the order of the rows of sectorRows.
const char *const kRowLabelNames[12] = {
    "MainAreaLabel",           "MainEnergyLabel",         "MainMidIntensityLabel",   "InnerNoiseLabel",
    "InnerNoisePercentLabel",  "OuterContourLengthLabel", "OuterContourRadiusLabel", "NormAreaLabel",
    "InnerContourLengthLabel", "InnerContourRadiusLabel", "CoeffEntropyLabel",       "OuterFormCoeffLabel"
};

QString twoDecimals(double value)
{
    return QString::number(value, 'f', 2);
}

// The twelve formatted figures of the whole image or of one sector.
template<class Record> QStringList figureRow(const Record *record, double energy)
{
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

// Values come from the scan file (the device's name and chip id among them): shown as written,
// never read as markup.
QLabel *valueLabel(const char *name, QWidget *parent)
{
    auto *label = new QLabel(QStringLiteral("TextLabel"), parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextFormat(Qt::PlainText);
    return label;
}

// One row of a parameter form: the caption label's object name and text, the value label's name.
struct ValueRow
{
    const char *caption;
    QString text;
    const char *value;
};

// Adds the caption and a value label of a row to the form; returns the value label.
QLabel *addValueRow(QFormLayout *form, QWidget *parent, const ValueRow &row)
{
    auto *caption = new QLabel(row.text, parent);
    caption->setObjectName(QString::fromLatin1(row.caption));
    QLabel *value = valueLabel(row.value, parent);
    form->addRow(caption, value);
    return value;
}

// The content of a side panel's scroll area (named contentsName, without a parent yet): a column
// holding a widget (widgetName) with the parameter form (formName). Returns the form; its
// parentWidget() is the form's widget, whose parentWidget() is the content.
QFormLayout *panelForm(const char *contentsName, const char *widgetName, const char *formName)
{
    auto *contents = new QWidget();
    contents->setObjectName(QString::fromLatin1(contentsName));
    auto *contentsLayout = new QVBoxLayout(contents);
    contentsLayout->setContentsMargins(0, 0, 0, 0);
    auto *widget = new QWidget(contents);
    widget->setObjectName(QString::fromLatin1(widgetName));
    auto *form = new QFormLayout(widget);
    form->setObjectName(QString::fromLatin1(formName));
    form->setHorizontalSpacing(4);
    form->setVerticalSpacing(4);
    form->setContentsMargins(8, 8, 8, 8);
    contentsLayout->addWidget(widget);
    return form;
}

QToolButton *iconButton(const char *name, const QString &icon, const QString &text, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setIcon(QIcon(icon));
    button->setText(text);
    button->setToolTip(text);
    button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    return button;
}

QWidget *sidePanel(const char *name, const char *titleName, const QString &title, const char *scrollName,
                   QWidget *content, QWidget *parent)
{
    auto *container = new QWidget(parent);
    container->setObjectName(QString::fromLatin1(name));
    auto *layout = new QVBoxLayout(container);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *titleLabel = new QLabel(title, container);
    titleLabel->setObjectName(QString::fromLatin1(titleName));
    titleLabel->setProperty("class", QStringLiteral("panellabel"));
    layout->addWidget(titleLabel);
    auto *scroll = new QScrollArea(container);
    scroll->setObjectName(QString::fromLatin1(scrollName));
    scroll->setProperty("class", QStringLiteral("panelwidget"));
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidgetResizable(true);
    scroll->setWidget(content);
    layout->addWidget(scroll);
    return container;
}

} // namespace

ViewFingerWindow::ViewFingerWindow(QWidget *parent)
    : QWidget(parent)
{
    FingerWindows::initResources();
    setAttribute(Qt::WA_DeleteOnClose);
    buildForm();
    centerWindowOnDesktop(this);
    m_actionMain->trigger();
}

ViewFingerWindow::~ViewFingerWindow() = default;

QAction *ViewFingerWindow::addPageAction(const QString &name, const QString &text, const QString &toolTip,
                                         const QString &icon, int page)
{
    auto *action = new QAction(QIcon(icon), text, this);
    action->setObjectName(name);
    action->setToolTip(toolTip);
    action->setCheckable(true);
    m_pageGroup->addAction(action);
    m_toolBar->addAction(action);
    connect(action, &QAction::triggered, this, [this, page] { m_stack->setCurrentIndex(page); });
    return action;
}

QAction *ViewFingerWindow::addPaletteAction(const QString &name, const QString &text, const QString &icon,
                                            ImagePaletteOptions palette)
{
    auto *action = new QAction(QIcon(icon), text, this);
    action->setObjectName(name);
    action->setToolTip(text);
    action->setCheckable(true);
    m_paletteGroup->addAction(action);
    connect(action, &QAction::triggered, this, [this, palette] { setCurrentPalette(palette); });
    return action;
}

void ViewFingerWindow::buildForm()
{
    setObjectName(QStringLiteral("ViewFingerWindow"));
    resize(790, 480);
    setWindowTitle(tr("View finger"));
    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);

    m_toolBar = new QToolBar(this);
    m_toolBar->setObjectName(QStringLiteral("toolBar"));
    m_toolBar->setMovable(false);
    m_toolBar->setAllowedAreas(Qt::NoToolBarArea);
    m_toolBar->setFloatable(false);
    m_toolBar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_toolBar->setProperty("class", QStringLiteral("tabtoolbar"));
    layout->addWidget(m_toolBar);

    m_stack = new QStackedWidget(this);
    m_stack->setObjectName(QStringLiteral("MainStackWidget"));
    m_stack->setProperty("class", QStringLiteral("tabarea noborder"));
    layout->addWidget(m_stack, 1);

    m_pageGroup = new QActionGroup(this);
    m_pageGroup->setExclusive(true);
    m_paletteGroup = new QActionGroup(this);
    m_paletteGroup->setExclusive(true);
    m_actionMain = addPageAction(QStringLiteral("actionMain"), tr("Main"), tr("Main"),
                                 QStringLiteral(":/images/icons/image-outline.svg"), 0);
    addPageAction(QStringLiteral("actionSpectrum"), tr("Spectrum"), tr("Spectrum"),
                  QStringLiteral(":/images/icons/chart-histogram.svg"), 1);
    addPageAction(QStringLiteral("actionIsoline"), tr("Isoline"), tr("Isoline"),
                  QStringLiteral(":/images/icons/chart-bell-curve-cumulative.svg"), 2);
    addPageAction(QStringLiteral("actionInformation"), tr("Information"), tr("Information"),
                  QStringLiteral(":/images/icons/information.svg"), 3);
    m_actionDevice = addPageAction(QStringLiteral("actionDevice"), tr("Device"), tr("Device information"),
                                   QStringLiteral(":/images/icons/cog.svg"), 4);
    m_actionShowOriginalImage
        = addPaletteAction(QStringLiteral("actionShowOriginalImage"), tr("Show original image"),
                           QStringLiteral(":/images/icons/finger-gray.svg"), PALETTE_GREY);
    m_actionShowOldPalette = addPaletteAction(QStringLiteral("actionShowOldPalette"), tr("Energy palette"),
                                              QStringLiteral(":/images/icons/one_finger.svg"), PALETTE_OLD);
    m_actionShowNewPalette
        = addPaletteAction(QStringLiteral("actionShowNewPalette"), tr("Contrast palette"),
                           QStringLiteral(":/images/icons/one_finger_newp.svg"), PALETTE_NEW);

    m_stack->addWidget(buildMainPage());
    m_stack->addWidget(buildSpectrumPage());
    m_stack->addWidget(buildIsolinePage());
    m_stack->addWidget(buildInformationPage());
    m_stack->addWidget(buildDevicePage());

    const bool large = AppEngineWidgets::exists() && AppEngineWidgets::instance()->largeIcons();
    correctToolBar(m_toolBar, true);
    m_toolBar->setIconSize(large ? QSize(24, 24) : QSize(16, 16));
    changeToolButtonsIconsSize(findChild<QWidget *>(QStringLiteral("FingerParamsToolbarWidget")), large);
}

QWidget *ViewFingerWindow::buildMainPage()
{
    auto *layout = FingerWindows::newPage<QVBoxLayout>(this, "MainTab", "MainTabLayout");
    QWidget *page = layout->parentWidget();

    auto *row = new QWidget(page);
    row->setObjectName(QStringLiteral("FingerParamsToolbarWidget"));
    auto *rowLayout = new QHBoxLayout(row);
    rowLayout->setObjectName(QStringLiteral("horizontalLayout_2"));
    rowLayout->setSpacing(4);
    rowLayout->setContentsMargins(0, 0, 0, 0);
    auto *copy = iconButton("CopyToClipBoardButton", QStringLiteral(":/images/icons/content-copy.svg"),
                            tr("Copy to clipboard"), row);
    auto *save = iconButton("SaveAsPictureButton", QStringLiteral(":/images/icons/image-outline.svg"),
                            tr("Save as picture"), row);
    auto *print = iconButton("PrintButton", QStringLiteral(":/images/icons/printer.svg"), tr("Print"), row);
    rowLayout->addWidget(copy);
    rowLayout->addWidget(save);
    rowLayout->addWidget(print);
    rowLayout->addSpacing(8);
    QAction *const paletteActions[3]
        = { m_actionShowOriginalImage, m_actionShowOldPalette, m_actionShowNewPalette };
    rowLayout->addWidget(FingerWindows::newPaletteSwitch(row, paletteActions, "horizontalLayout_3"));
    m_showSectorsButton = iconButton("ShowSectorsButton", QStringLiteral(":/images/icons/chart-pie.svg"),
                                     tr("Show sectors"), row);
    m_showSectorsButton->setCheckable(true);
    m_showContoursButton = iconButton(
        "ShowContoursButton", QStringLiteral(":/images/icons/vector-circle.svg"), tr("Show contours"), row);
    m_showContoursButton->setCheckable(true);
    rowLayout->addWidget(m_showSectorsButton);
    rowLayout->addWidget(m_showContoursButton);
    rowLayout->addStretch(1);
    m_sectorsCombo = new QComboBox(row);
    m_sectorsCombo->setObjectName(QStringLiteral("ViewSectorsComboBox"));
    rowLayout->addWidget(m_sectorsCombo);
    layout->addWidget(row);

    auto *panelLayout = new QHBoxLayout();
    panelLayout->setObjectName(QStringLiteral("FPanelLayout"));
    panelLayout->setSpacing(4);
    m_fingerPanel = FingerPanel::create(page, FingerType::FINGER_1R);
    m_fingerPanel->setObjectName(QStringLiteral("fingerPanel"));
    m_fingerPanel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    panelLayout->insertWidget(0, m_fingerPanel, 1);

    QFormLayout *form = panelForm("scrollAreaWidgetContents", "BaseParamsWidget", "formLayout_2");
    m_baseParamsWidget = form->parentWidget();
    m_baseParamsWidget->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    QWidget *contents = m_baseParamsWidget->parentWidget();
    const ValueRow rows[] = {
        { "label_12", tr("Image size"), "MainImageSizeLabel" },
        { "label_14", tr("Ellipse dimensions"), "EllipseDimensionsLabel" },
        { "label_13", tr("Inner circle radius"), "InnerCircleRadiusLabel" },
        { "label_9", tr("Area"), "MainAreaLabel" },
        { "label_17", tr("Area (C)"), "NormAreaLabel" },
        { "label_10", isolateEnergyScale(tr("Energy (C), ×10<sup>-2</sup> Joules")), "MainEnergyLabel" },
        { "label_11", tr("Average glow intensity"), "MainMidIntensityLabel" },
        { "label_23", tr("Inner noise"), "InnerNoiseLabel" },
        { "label_16", tr("Inner noise, %"), "InnerNoisePercentLabel" },
        { "Innercontourlengthlbl", tr("Inner contour length"), "InnerContourLengthLabel" },
        { "label_19", tr("Inner contour radius"), "InnerContourRadiusLabel" },
        { "label_18", tr("Outer contour length"), "OuterContourLengthLabel" },
        { "label_20", tr("Outer contour radius"), "OuterContourRadiusLabel" },
        { "label_21", tr("Entropy coefficient"), "CoeffEntropyLabel" },
        { "label_22", tr("Form coefficient"), "OuterFormCoeffLabel" },
    };
    for (const ValueRow &entry : rows)
        addValueRow(form, m_baseParamsWidget, entry);
    for (const char *name : kRowLabelNames)
        m_rowLabels.append(m_baseParamsWidget->findChild<QLabel *>(QString::fromLatin1(name)));
    m_imageSizeLabel = m_baseParamsWidget->findChild<QLabel *>(QStringLiteral("MainImageSizeLabel"));
    m_ellipseLabel = m_baseParamsWidget->findChild<QLabel *>(QStringLiteral("EllipseDimensionsLabel"));
    m_innerCircleLabel = m_baseParamsWidget->findChild<QLabel *>(QStringLiteral("InnerCircleRadiusLabel"));
    m_paramsContainer = sidePanel("ParamsContainerWidget", "ParamsTitleLabel", tr("Parameters"),
                                  "FPanelParamsSrollArea", contents, page);
    panelLayout->addWidget(m_paramsContainer);
    layout->addLayout(panelLayout, 1);

    connect(copy, &QToolButton::clicked, this, &ViewFingerWindow::on_CopyToClipBoardButton_clicked);
    connect(save, &QToolButton::clicked, this, &ViewFingerWindow::on_SaveAsPictureButton_clicked);
    connect(print, &QToolButton::clicked, this, &ViewFingerWindow::on_PrintButton_clicked);
    connect(m_showSectorsButton, &QToolButton::toggled, m_fingerPanel, &FingerPanel::setShowSectors);
    connect(m_showContoursButton, &QToolButton::toggled, m_fingerPanel, &FingerPanel::setShowContours);
    connect(m_sectorsCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &ViewFingerWindow::on_ViewSectorsComboBox_currentIndexChanged);
    return page;
}

QWidget *ViewFingerWindow::buildSpectrumPage()
{
    auto *layout = FingerWindows::newPage<QHBoxLayout>(this, "SpectrumTab", "SpectrumLayout");
    QWidget *page = layout->parentWidget();
    m_histogram = new ImageHistogramWidget();
    m_histogram->setObjectName(QStringLiteral("histogram"));
    m_histogram->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    connect(m_histogram, &ImageHistogramWidget::histogramSelected, this,
            &ViewFingerWindow::histogramSelected);
    layout->insertWidget(0, m_histogram, 1);

    QFormLayout *form = panelForm("scrollAreaWidgetContents_2", "SpectrumParamsWidget", "formLayout");
    m_spectrumParamsWidget = form->parentWidget();
    QWidget *contents = m_spectrumParamsWidget->parentWidget();
    const ValueRow rows[] = {
        { "label", tr("Maximum intensity"), "SpectrumMaxIntesityLabel" },
        { "label_2", tr("Minimum intensity:"), "SpectrumMinIntesityLabel" },
        { "label_3", tr("Mean intensity:"), "SpectrumMeanIntesityLabel" },
        { "label_4", tr("Peak intensity:"), "SpectrumPeakIntesityLabel" },
        { "label_5", tr("Spectrum width:"), "SpectrumWidthLabel" },
    };
    int i = 0;
    for (const ValueRow &entry : rows)
        m_spectrumLabels[i++] = addValueRow(form, m_spectrumParamsWidget, entry);
    auto *heading = new QLabel(tr("Histogram position"), m_spectrumParamsWidget);
    heading->setObjectName(QStringLiteral("label_6"));
    form->addRow(heading);
    auto *levelCaption = new QLabel(tr("Intensity:"), m_spectrumParamsWidget);
    levelCaption->setObjectName(QStringLiteral("label_7"));
    m_readoutLevelLabel = new QLabel(tr("No"), m_spectrumParamsWidget);
    m_readoutLevelLabel->setObjectName(QStringLiteral("SpectrumHistogramIntesityLabel"));
    form->addRow(levelCaption, m_readoutLevelLabel);
    auto *countCaption = new QLabel(tr("Pixel count:"), m_spectrumParamsWidget);
    countCaption->setObjectName(QStringLiteral("label_8"));
    m_readoutCountLabel = new QLabel(tr("No"), m_spectrumParamsWidget);
    m_readoutCountLabel->setObjectName(QStringLiteral("SpectrumHistogramPixelCountLabel"));
    m_readoutCountLabel->setMinimumWidth(60);
    form->addRow(countCaption, m_readoutCountLabel);
    static_cast<QVBoxLayout *>(contents->layout())->addStretch(1);
    m_spectrumContainer = sidePanel("SpectrumParamsContainerWidget", "SpectrumParamsTitleLabel",
                                    tr("Spectrum parameters"), "SpectrumParamsScrollArea", contents, page);
    layout->addWidget(m_spectrumContainer);
    return page;
}

QWidget *ViewFingerWindow::buildIsolinePage()
{
    auto *layout = FingerWindows::newPage<QVBoxLayout>(this, "ContoursTab", "IsolineLayout");
    QWidget *page = layout->parentWidget();
    m_isolinePlot = new IsolinePlot(page);
    m_isolinePlot->setObjectName(QStringLiteral("isolinePlot"));
    layout->addWidget(m_isolinePlot);
    return page;
}

QWidget *ViewFingerWindow::buildInformationPage()
{
    auto *layout = FingerWindows::newPage<QVBoxLayout>(this, "InformationTab", "verticalLayout_3");
    QWidget *page = layout->parentWidget();
    m_infoTable = new QTableWidget(page);
    m_infoTable->setObjectName(QStringLiteral("InfoTable"));
    m_infoTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_infoTable->setAlternatingRowColors(true);
    m_infoTable->setSelectionMode(QAbstractItemView::NoSelection);
    m_infoTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_infoTable->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_infoTable->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_infoTable->horizontalHeader()->setHighlightSections(false);
    m_infoTable->horizontalHeader()->setStretchLastSection(true);
    m_infoTable->verticalHeader()->setVisible(false);
    layout->addWidget(m_infoTable, 1);
    auto *row = new QHBoxLayout();
    row->setObjectName(QStringLiteral("horizontalLayout"));
    auto *exportButton
        = new QPushButton(QIcon(QStringLiteral(":/images/icons/file-delimited.svg")), tr("Export"), page);
    exportButton->setObjectName(QStringLiteral("InfoExportToCSVButton"));
    auto *infoButton
        = new QPushButton(QIcon(QStringLiteral(":/images/icons/information.svg")), tr("Description"), page);
    infoButton->setObjectName(QStringLiteral("ShowFingerParamsInfopushButton"));
    row->addWidget(exportButton);
    row->addStretch(1);
    row->addWidget(infoButton);
    layout->addLayout(row);
    connect(exportButton, &QPushButton::clicked, this, &ViewFingerWindow::on_InfoExportToCSVButton_clicked);
    connect(infoButton, &QPushButton::clicked, this,
            &ViewFingerWindow::on_ShowFingerParamsInfopushButton_clicked);
    return page;
}

QWidget *ViewFingerWindow::buildDevicePage()
{
    auto *layout = FingerWindows::newPage<QHBoxLayout>(this, "DeviceTab", "horizontalLayout_4");
    QWidget *page = layout->parentWidget();
    auto *device = new QWidget(page);
    device->setObjectName(QStringLiteral("DeviceWidget"));
    auto *form = new QFormLayout(device);
    form->setObjectName(QStringLiteral("formLayout_3"));
    form->setHorizontalSpacing(4);
    form->setVerticalSpacing(0);
    form->setContentsMargins(0, 0, 0, 0);
    auto addRow = [device, form](const char *captionName, const QString &caption, const char *valueName,
                                 QLabel **captionOut) {
        auto *captionLabel = new QLabel(caption, device);
        captionLabel->setObjectName(QString::fromLatin1(captionName));
        captionLabel->setMargin(1);
        QLabel *value = valueLabel(valueName, device);
        value->setMargin(1);
        form->addRow(captionLabel, value);
        if (captionOut)
            *captionOut = captionLabel;
        return value;
    };
    m_deviceNameLabel = addRow("DeveNameLabelC", tr("Device"), "DeviceNameLabel", nullptr);
    m_chipIdLabel = addRow("ChipIDLabelC", tr("Chip ID"), "ChipIDLabel", nullptr);
    const ValueRow settings[7] = {
        { "BlackLevelLabelC", tr("Black level"), "BlackLevelLabel" },
        { "GainLabelC", tr("Gain"), "GainLabel" },
        { "DischargeEnergyLabelC", tr("Discharge energy"), "DischargeEnergyLabel" },
        { "FrequencyLabelC", tr("Frequency"), "FrequencyLabel" },
        { "PowerLevelLabelC", tr("Power level"), "PowerLevelLabel" },
        { "DelayLabelC", tr("Delay"), "DelayLabel" },
        { "AdvanceLabelC", tr("Advance"), "AdvanceLabel" },
    };
    for (int i = 0; i < 7; ++i)
        m_deviceValues[i]
            = addRow(settings[i].caption, settings[i].text, settings[i].value, &m_deviceCaptions[i]);
    layout->addWidget(device);
    layout->addStretch(1);
    return page;
}

ViewFingerWindow *ViewFingerWindow::showFingerWindow(const FingerParam *param, const QVector<int> &sectors,
                                                     const QString &title, bool useStatSectors,
                                                     ImagePaletteOptions palette)
{
    if (!param)
        return nullptr;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        auto *open = qobject_cast<ViewFingerWindow *>(widget);
        if (!open || open->m_openedRecord != param || open->m_openedSectors != sectors
            || open->m_openedTitle != title || open->m_useStatSectors != useStatSectors || open->isHidden())
            continue;
        open->setWindowState(open->windowState() & ~Qt::WindowMinimized);
        open->raise();
        open->activateWindow();
        return open;
    }
    auto *window = new ViewFingerWindow();
    window->m_openedRecord = param;
    window->m_openedSectors = sectors;
    window->m_openedTitle = title;
    window->setWindowTitle(param->name());
    window->setCurrentPalette(palette);
    window->loadParams(param, useStatSectors);
    if (sectors.size() == 1)
        window->m_sectorsCombo->setCurrentIndex(std::max(0, sectors.first() + 1));
    else
        window->setSelectedSectors(sectors);
    window->m_captionTemplate = title + tr("(%1 finger)");
    window->show();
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

QString ViewFingerWindow::caption() const
{
    return QString(m_captionTemplate)
        .replace(QStringLiteral("%1"), FingerType::name(m_fingerPanel->finger()));
}

void ViewFingerWindow::setCurrentPalette(ImagePaletteOptions palette)
{
    m_fingerPanel->setShowImagePalette(palette);
    m_histogram->loadColors(m_fingerPanel->getCurrentImagePalette(), true);
}

void ViewFingerWindow::setShowFingerName(bool show)
{
    m_fingerPanel->setShowFingerName(show);
}

void ViewFingerWindow::setSelectedSectors(const QVector<int> &sectors)
{
    if (sectors.size() == 1) {
        m_sectorsCombo->setCurrentIndex(sectors.first() + 1);
        return;
    }
    // "All sectors" shows the whole image and clears the highlight even when it was chosen already.
    if (m_sectorsCombo->currentIndex() == 0)
        on_ViewSectorsComboBox_currentIndexChanged(0);
    else
        m_sectorsCombo->setCurrentIndex(0);
    for (int sector : sectors)
        m_fingerPanel->setSelectedSector(sector);
}

void ViewFingerWindow::loadParams(const FingerParam *param, bool useStatSectors)
{
    m_sectorRows.clear();
    m_useStatSectors = useStatSectors;
    m_fingerPanel->load(param);
    m_fingerPanel->setUseStatSectors(useStatSectors);
    switch (m_fingerPanel->showImagePalette()) {
    case PALETTE_GREY:
        m_actionShowOriginalImage->setChecked(true);
        break;
    case PALETTE_OLD:
        m_actionShowOldPalette->setChecked(true);
        break;
    case PALETTE_NEW:
        m_actionShowNewPalette->setChecked(true);
        break;
    default:
        break;
    }
    m_showContoursButton->setChecked(m_fingerPanel->showContours());
    m_showSectorsButton->setChecked(m_fingerPanel->showSectors());

    const QSignalBlocker blocker(m_sectorsCombo);
    m_sectorsCombo->clear();
    m_sectorsCombo->addItem(tr("All sectors"));
    if (!param) {
        on_ViewSectorsComboBox_currentIndexChanged(0);
        return;
    }
    m_sectorRows.append(figureRow(param, param->energy()));
    const QVector<FingerSector *> &sectors = useStatSectors ? param->statSectors() : param->sectors();
    for (int k = 0; k < sectors.size(); ++k) {
        const FingerSector *sector = sectors.at(k);
        m_sectorsCombo->addItem(QStringLiteral("%1. %2").arg(k + 1).arg(sector->name()));
        m_sectorRows.append(figureRow(sector, sector->energyI()));
    }
    m_sectorsCombo->setCurrentIndex(0);
    on_ViewSectorsComboBox_currentIndexChanged(0);

    const QImage picture = param->picture();
    m_imageSizeLabel->setText(QStringLiteral("%1x%2").arg(picture.width()).arg(picture.height()));
    const Ellipse *ellipse = param->ellipse();
    m_ellipseLabel->setText(
        QStringLiteral("%1x%2").arg(twoDecimals(ellipse->axisA()), twoDecimals(ellipse->axisB())));
    m_innerCircleLabel->setText(twoDecimals(std::min(ellipse->axisA(), ellipse->axisB())));

    const Spectrum *spectrum = param->spectrum();
    m_histogram->loadHistogram(m_fingerPanel->getCurrentImagePalette(), spectrum->spectrum());
    const int values[5] = { spectrum->maxIntencity(), spectrum->minIntencity(), spectrum->midIntencity(),
                            spectrum->peakIntencity(), spectrum->width() };
    for (int i = 0; i < 5; ++i)
        m_spectrumLabels[i]->setText(QString::number(values[i]));
    histogramSelected(-1);

    m_isolinePlot->load(param->contour(), picture.width(), ellipse->theta());

    const QVector<FingerProperty *> &properties = FingerWindows::fingerProperties();
    m_infoTable->setColumnCount(1 + properties.size());
    m_infoTable->setHorizontalHeaderItem(0, new QTableWidgetItem(tr("Name")));
    // The one-finger window loads on every panel click: a column keeps the delegate it has.
    for (int column = 0; column < m_infoTable->columnCount(); ++column) {
        if (!qobject_cast<NoFocusDelegate *>(m_infoTable->itemDelegateForColumn(column)))
            m_infoTable->setItemDelegateForColumn(column, new NoFocusDelegate(m_infoTable));
    }
    for (int j = 0; j < properties.size(); ++j)
        m_infoTable->setHorizontalHeaderItem(j + 1,
                                             new QTableWidgetItem(properties.at(j)->propertyDescription()));
    m_infoTable->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_infoTable->setRowCount(0);
    addValuesToInfoTable(tr("Whole image"), param);
    for (int k = 0; k < sectors.size(); ++k)
        addValuesToInfoTable(QStringLiteral("%1. %2").arg(k + 1).arg(sectors.at(k)->name()), sectors.at(k));
    m_infoTable->resizeColumnsToContents();
    m_infoTable->resizeRowsToContents();

    fillDevicePage(param);
}

void ViewFingerWindow::on_ViewSectorsComboBox_currentIndexChanged(int index)
{
    m_fingerPanel->setSelectedSector(-1);
    if (index >= 1)
        m_fingerPanel->setSelectedSector(index - 1);
    const QStringList row = m_sectorRows.value(index);
    for (int i = 0; i < m_rowLabels.size(); ++i)
        m_rowLabels.at(i)->setText(row.value(i));
    fitParamsPanel();
}

void ViewFingerWindow::fitParamsPanel()
{
    m_paramsContainer->setFixedWidth(m_baseParamsWidget->sizeHint().width()
                                     + fontMetrics().horizontalAdvance(QStringLiteral("000")));
}

void ViewFingerWindow::addValuesToInfoTable(const QString &name, const QObject *values)
{
    const int row = m_infoTable->rowCount();
    m_infoTable->setRowCount(row + 1);
    m_infoTable->setItem(row, 0, new QTableWidgetItem(name));
    const QVector<FingerProperty *> &properties = FingerWindows::fingerProperties();
    for (int j = 0; j < properties.size(); ++j) {
        const QByteArray key = properties.at(j)->propertyName().toLatin1();
        setTableLastRowColValue(values ? values->property(key.constData()) : QVariant(), properties.at(j),
                                j + 1);
    }
}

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
    item->setData(Qt::UserRole, value);
    const QColor zone = property ? property->color(value.toDouble()) : QColor(Qt::transparent);
    if (zone.alpha() != 0 && zone != ZoneColors::ZGreen) {
        item->setBackground(zone);
        item->setForeground(ProgramColors::PDarkGray);
    }
    m_infoTable->setItem(m_infoTable->rowCount() - 1, column, item);
}

void ViewFingerWindow::fillDevicePage(const FingerParam *param)
{
    const FingerDeviceInfo *info = param->deviceInfo();
    m_deviceNameLabel->setText(info->device()->name());
    m_chipIdLabel->setText(info->chipId());
    if (info->device()->isUnknown()) {
        m_actionDevice->setVisible(false);
        return;
    }
    m_actionDevice->setVisible(true);
    const int values[7] = { info->blackLevel(), info->gain(),  info->energyLevel(), info->frequencyCode(),
                            info->pulseWidth(), info->delay(), info->advance() };
    for (int i = 0; i < 7; ++i) {
        const bool shown = values[i] >= 0;
        m_deviceCaptions[i]->setVisible(shown);
        m_deviceValues[i]->setVisible(shown);
        if (shown)
            m_deviceValues[i]->setText(QString::number(i == 3 ? values[i] * 100 : values[i]));
    }
}

void ViewFingerWindow::histogramSelected(int index)
{
    if (index < 0 || index > 255) {
        m_readoutLevelLabel->setText(tr("No"));
        m_readoutCountLabel->setText(tr("No"));
    } else {
        m_readoutLevelLabel->setText(QString::number(index));
        m_readoutCountLabel->setText(QString::number(m_histogram->spectrumValue(index)));
    }
    m_spectrumContainer->setFixedWidth(m_spectrumParamsWidget->sizeHint().width()
                                       + fontMetrics().horizontalAdvance(QStringLiteral("00")));
}

void ViewFingerWindow::on_CopyToClipBoardButton_clicked()
{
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
    QPrinter printer(QPrinter::ScreenResolution);
    printer.setPageOrientation(QPageLayout::Landscape);
    CustomPrintPreviewDialog preview(&printer, this);
    preview.setCSVExport(false);
    connect(&preview, &QPrintPreviewDialog::paintRequested, this, &ViewFingerWindow::paintRequested);
    DialogSeam::exec(&preview);
}

void ViewFingerWindow::paintRequested(QPrinter *printer)
{
    if (!printer)
        return;
    const QRect area = printer->pageLayout().paintRectPixels(printer->resolution());
    const int w = area.width();
    const int h = area.height();
    QPainter painter(printer);
    if (!painter.isActive())
        return;
    painter.setFont(setupFontSize(this, 16));
    painter.setPen(Qt::black);
    painter.drawText(QRect(0, 0, w, h), Qt::AlignLeft | Qt::AlignTop, caption());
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
    if (m_useStatSectors)
        return html;
    html += QStringLiteral(
                "<p><b>%1</b></p><table border=\"1\" style=\"border-style:solid\" cellspacing=\"-1\" "
                "cellpadding=\"3\"><tr><td>%2</td><td>%3</td><td>%4</td></tr>")
                .arg(tr("Norms of the calculated parameters for sector or whole image."), tr("Value"),
                     tr("Area (C)"), tr("Energy (C)"));
    const struct
    {
        QString zone;
        const char *cells;
    } norms[] = {
        { tr("Very low"), "<td>-3 ÷ -2</td><td>0 ÷ 2</td>" },
        { tr("Low"), "<td>-2 ÷ -1</td><td>2 ÷ 4</td>" },
        { tr("Optimal"), "<td>-1 ÷ 1</td><td>4 ÷ 6</td>" },
        { tr("Hightened"), "<td>1 ÷ 2</td><td>6 ÷ 8</td>" },
        { tr("High"), "<td>2 ÷ 3</td><td>8 ÷ 10</td>" },
    };
    for (const auto &norm : norms)
        html += QStringLiteral("<tr><td>") + norm.zone + QStringLiteral("</td>")
            + QString::fromUtf8(norm.cells) + QStringLiteral("</tr>");
    html += QStringLiteral("</table>");
    return html;
}

void ViewFingerWindow::on_ShowFingerParamsInfopushButton_clicked()
{
    if (auto *open = findChild<QuickInfoWidget *>()) {
        open->activateWindow();
        open->raise();
        return;
    }
    auto *info = new QuickInfoWidget(this);
    info->setContent(descriptionHtml(), false);
    info->move(m_infoTable->mapToGlobal(QPoint(0, 0)));
    info->show();
}

void ViewFingerWindow::on_InfoExportToCSVButton_clicked()
{
    QString path;
    const QSharedPointer<BaseOutFile> file
        = FingerWindows::openExportFile(this, caption() + QStringLiteral(".csv"), &path);
    if (!file)
        return;
    for (int column = 0; column < m_infoTable->columnCount(); ++column) {
        const QTableWidgetItem *header = m_infoTable->horizontalHeaderItem(column);
        *file << (header ? header->text() : QString());
        file->incCol(1);
    }
    file->incRow(1);
    for (int row = 0; row < m_infoTable->rowCount(); ++row) {
        for (int column = 0; column < m_infoTable->columnCount(); ++column) {
            const QTableWidgetItem *item = m_infoTable->item(row, column);
            const QVariant value = item ? item->data(Qt::UserRole) : QVariant();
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
