#include "settingswidgets.h"

#include "calcparams.h"
#include "colortable.h"
#include "fingerpanel.h"
#include "imagehistogramwidget.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QFont>
#include <QFontMetrics>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QScrollArea>
#include <QSize>
#include <QToolButton>
#include <QVBoxLayout>

#include <initializer_list>

namespace {

QString settingsText(const char *text)
{
    return QCoreApplication::translate("SettingsWidgets", text);
}

// A row of figures: its title (marked for translation) and the object name of its value label.
struct SettingsRowText
{
    const char *title;
    const char *name;
};

void addSettingsValueRows(QFormLayout *form, std::initializer_list<SettingsRowText> rows)
{
    for (const SettingsRowText &row : rows)
        settingsValueRow(form, settingsText(row.title), QLatin1String(row.name));
}

} // namespace

QToolButton *settingsToolButton(QWidget *parent, const QString &objectName, const QString &text,
                                const QString &icon, bool checkable)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(objectName);
    button->setText(text);
    button->setToolTip(text);
    if (!icon.isEmpty())
        button->setIcon(
            QIcon(icon.startsWith(QLatin1String(":/")) ? icon : QStringLiteral(":/images/icons/") + icon));
    button->setCheckable(checkable);
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setAutoRaise(true);
    return button;
}

ImagePageStart buildImagePageStart()
{
    ImagePageStart page;
    page.tab = new QWidget;
    page.tab->setObjectName(QStringLiteral("ImageTab"));
    page.layout = new QVBoxLayout(page.tab);
    page.toolBar = new QWidget(page.tab);
    page.toolBar->setObjectName(QStringLiteral("FingerParamsToolbarWidget"));
    page.bar = new QHBoxLayout(page.toolBar);
    page.bar->setContentsMargins(0, 0, 0, 0);
    page.copy = settingsToolButton(page.toolBar, QStringLiteral("CopyToClipBoardButton"),
                                   settingsText(QT_TRANSLATE_NOOP("SettingsWidgets", "Copy to clipboard")),
                                   QStringLiteral("content-copy.svg"), false);
    page.save = settingsToolButton(page.toolBar, QStringLiteral("SaveAsPictureButton"),
                                   settingsText(QT_TRANSLATE_NOOP("SettingsWidgets", "Save as picture")),
                                   QStringLiteral("image-outline.svg"), false);
    page.bar->addWidget(page.copy);
    page.bar->addWidget(page.save);
    return page;
}

QLabel *settingsValueRow(QFormLayout *form, const QString &title, const QString &objectName,
                         const QString &initial)
{
    auto *value = new QLabel(initial, form->parentWidget());
    value->setObjectName(objectName);
    value->setTextFormat(Qt::PlainText);
    auto *label = new QLabel(title, form->parentWidget());
    label->setTextFormat(Qt::RichText);
    form->addRow(label, value);
    return value;
}

void FigureColumn::fitWidth(const QFont &font, const QString &spare) const
{
    container->setFixedWidth(figures->sizeHint().width() + QFontMetrics(font).horizontalAdvance(spare));
}

FigureColumn buildFigureColumn(QWidget *parent, const QString &title, const QString &containerName,
                               const QString &titleName, const QString &figuresName,
                               const std::function<void(QFormLayout *)> &fillRows)
{
    FigureColumn column;
    column.container = new QWidget(parent);
    column.container->setObjectName(containerName);
    auto *layout = new QVBoxLayout(column.container);
    layout->setContentsMargins(0, 0, 0, 0);
    column.title = new QLabel(title, column.container);
    column.title->setObjectName(titleName);
    layout->addWidget(column.title);
    column.scroll = new QScrollArea(column.container);
    column.scroll->setWidgetResizable(true);
    column.figures = new QWidget;
    column.figures->setObjectName(figuresName);
    auto *form = new QFormLayout(column.figures);
    if (fillRows)
        fillRows(form);
    column.scroll->setWidget(column.figures);
    layout->addWidget(column.scroll, 1);
    return column;
}

void addImageFigureRows(QFormLayout *form, const std::function<void(QFormLayout *)> &between)
{
    addSettingsValueRows(
        form,
        {
            { QT_TRANSLATE_NOOP("SettingsWidgets", "Image size"), "MainImageSizeLabel" },
            { QT_TRANSLATE_NOOP("SettingsWidgets", "Ellipse dimensions"), "EllipseDimensionsLabel" },
            { QT_TRANSLATE_NOOP("SettingsWidgets", "Inner circle radius"), "InnerCircleRadiusLabel" },
            { QT_TRANSLATE_NOOP("SettingsWidgets", "Area"), "MainAreaLabel" },
            { QT_TRANSLATE_NOOP("SettingsWidgets", "Normalized area"), "NormAreaLabel" },
            { QT_TRANSLATE_NOOP("SettingsWidgets", "Energy, 10<sup>-2</sup> Joules"), "MainEnergyLabel" },
            { QT_TRANSLATE_NOOP("SettingsWidgets", "Average glow intensity"), "MainMidIntensityLabel" },
        });
    if (between)
        between(form);
    addSettingsValueRows(
        form,
        {
            { QT_TRANSLATE_NOOP("SettingsWidgets", "Inner contour length"), "InnerContourLengthLabel" },
            { QT_TRANSLATE_NOOP("SettingsWidgets", "Inner contour radius"), "InnerContourRadiusLabel" },
            { QT_TRANSLATE_NOOP("SettingsWidgets", "Outer contour length"), "OuterContourLengthLabel" },
            { QT_TRANSLATE_NOOP("SettingsWidgets", "Outer contour radius"), "OuterContourRadiusLabel" },
            { QT_TRANSLATE_NOOP("SettingsWidgets", "Entropy coefficient"), "CoeffEntropyLabel" },
            { QT_TRANSLATE_NOOP("SettingsWidgets", "Form coefficient"), "OuterFormCoeffLabel" },
        });
}

PaletteActions makePaletteActions(QObject *parent)
{
    PaletteActions actions;
    actions.original
        = new QAction(QIcon(QStringLiteral(":/images/icons/finger-gray.svg")),
                      settingsText(QT_TRANSLATE_NOOP("SettingsWidgets", "Show original image")), parent);
    actions.energy
        = new QAction(QIcon(QStringLiteral(":/images/icons/finger-energy.svg")),
                      settingsText(QT_TRANSLATE_NOOP("SettingsWidgets", "Energy palette")), parent);
    actions.contrast
        = new QAction(QIcon(QStringLiteral(":/images/icons/finger-contrast.svg")),
                      settingsText(QT_TRANSLATE_NOOP("SettingsWidgets", "Contrast palette")), parent);
    actions.original->setObjectName(QStringLiteral("actionShowOriginalImage"));
    actions.energy->setObjectName(QStringLiteral("actionShowOldPalette"));
    actions.contrast->setObjectName(QStringLiteral("actionShowNewPalette"));
    auto *group = new QActionGroup(parent);
    group->setExclusive(true);
    for (QAction *action : { actions.original, actions.energy, actions.contrast }) {
        action->setCheckable(true);
        action->setToolTip(action->text());
        group->addAction(action);
    }
    return actions;
}

FingerPanel *settingsFingerPanel(QWidget *parent)
{
    // Made as every finger panel is, so that before the first image it shows the placeholder
    // picture of the first right finger rather than an empty frame.
    FingerPanel *panel = FingerPanel::create(parent, FingerType::FINGER_1R);
    panel->setShowFingerName(false);
    panel->setShowSectors(false);
    panel->setUseStatSectors(true);
    panel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    return panel;
}

SpectrumPage buildSpectrumPage(const std::function<void(QFormLayout *)> &moreRows)
{
    SpectrumPage page;
    page.tab = new QWidget;
    page.tab->setObjectName(QStringLiteral("SpectrumTab"));
    auto *layout = new QHBoxLayout(page.tab);
    layout->setObjectName(QStringLiteral("SpectrumLayout"));
    page.histogram = new ImageHistogramWidget(page.tab);
    page.histogram->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    layout->addWidget(page.histogram, 1);

    page.figures = buildFigureColumn(
        page.tab, settingsText(QT_TRANSLATE_NOOP("SettingsWidgets", "Spectrum parameters")),
        QStringLiteral("SpectrumParamsContainerWidget"), QStringLiteral("SpectrumParamsTitleLabel"),
        QStringLiteral("SpectrumParamsWidget"), [&moreRows](QFormLayout *form) {
            addSettingsValueRows(
                form,
                {
                    { QT_TRANSLATE_NOOP("SettingsWidgets", "Maximum intensity"), "SpectrumMaxIntesityLabel" },
                    { QT_TRANSLATE_NOOP("SettingsWidgets", "Minimum intensity:"),
                      "SpectrumMinIntesityLabel" },
                    { QT_TRANSLATE_NOOP("SettingsWidgets", "Mean intensity:"), "SpectrumMeanIntesityLabel" },
                    { QT_TRANSLATE_NOOP("SettingsWidgets", "Peak intensity:"), "SpectrumPeakIntesityLabel" },
                    { QT_TRANSLATE_NOOP("SettingsWidgets", "Spectrum width:"), "SpectrumWidthLabel" },
                });
            auto *heading
                = new QLabel(settingsText(QT_TRANSLATE_NOOP("SettingsWidgets", "Histogram position")),
                             form->parentWidget());
            QFont bold = heading->font();
            bold.setBold(true);
            heading->setFont(bold);
            form->addRow(heading);
            settingsValueRow(form, settingsText(QT_TRANSLATE_NOOP("SettingsWidgets", "Intensity:")),
                             QStringLiteral("SpectrumHistogramIntesityLabel"),
                             settingsText(QT_TRANSLATE_NOOP("SettingsWidgets", "No")));
            settingsValueRow(form, settingsText(QT_TRANSLATE_NOOP("SettingsWidgets", "Pixel count:")),
                             QStringLiteral("SpectrumHistogramPixelCountLabel"),
                             settingsText(QT_TRANSLATE_NOOP("SettingsWidgets", "No")))
                ->setMinimumWidth(60);
            if (moreRows)
                moreRows(form);
        });
    layout->addWidget(page.figures.container);
    return page;
}

QString twoDecimalText(double value)
{
    return QString::number(value, 'f', 2);
}

void showImageFigures(const CalcParams &record, const QSize &imageSize, const FigureSetter &setFigure)
{
    setFigure(QStringLiteral("MainImageSizeLabel"),
              QStringLiteral("%1x%2").arg(imageSize.width()).arg(imageSize.height()));
    setFigure(QStringLiteral("EllipseDimensionsLabel"),
              QStringLiteral("%1x%2").arg(twoDecimalText(record.AxisA), twoDecimalText(record.AxisB)));
    setFigure(QStringLiteral("InnerCircleRadiusLabel"), twoDecimalText(qMin(record.AxisA, record.AxisB)));
    setFigure(QStringLiteral("MainAreaLabel"), QString::number(record.Area));
    setFigure(QStringLiteral("NormAreaLabel"), twoDecimalText(record.NormArea));
    setFigure(QStringLiteral("MainEnergyLabel"), twoDecimalText(record.Intensity * 4e-6));
    setFigure(QStringLiteral("MainMidIntensityLabel"), twoDecimalText(record.MidIntensity));
    setFigure(QStringLiteral("InnerContourLengthLabel"), twoDecimalText(record.InnerContourLength));
    setFigure(QStringLiteral("InnerContourRadiusLabel"), twoDecimalText(record.InnerContourRadius));
    setFigure(QStringLiteral("OuterContourLengthLabel"), twoDecimalText(record.OuterContourLength));
    setFigure(QStringLiteral("OuterContourRadiusLabel"), twoDecimalText(record.OuterContourRadius));
    setFigure(QStringLiteral("CoeffEntropyLabel"), twoDecimalText(record.CoeffEntropy));
    setFigure(QStringLiteral("OuterFormCoeffLabel"), twoDecimalText(record.OuterFormCoeff));
}

void showSpectrumFigures(const BrightnessHistogram &spectrum, const FigureSetter &setFigure)
{
    const int maximum = calcSpectrumMaxIntencity(spectrum);
    const int minimum = calcSpectrumMinIntencity(spectrum, false);
    setFigure(QStringLiteral("SpectrumMaxIntesityLabel"), QString::number(maximum));
    setFigure(QStringLiteral("SpectrumMinIntesityLabel"), QString::number(minimum));
    setFigure(QStringLiteral("SpectrumMeanIntesityLabel"),
              QString::number(calcSpectrumMidIntencity(spectrum)));
    setFigure(QStringLiteral("SpectrumPeakIntesityLabel"),
              QString::number(calcSpectrumPeakIntencity(spectrum, false)));
    setFigure(QStringLiteral("SpectrumWidthLabel"), QString::number(maximum - minimum));
}

void showHistogramPosition(int level, const ImageHistogramWidget &histogram, const FigureSetter &setFigure)
{
    if (level >= 0 && level <= 255) {
        setFigure(QStringLiteral("SpectrumHistogramIntesityLabel"), QString::number(level));
        setFigure(QStringLiteral("SpectrumHistogramPixelCountLabel"),
                  QString::number(histogram.spectrumValue(level)));
    } else {
        setFigure(QStringLiteral("SpectrumHistogramIntesityLabel"),
                  settingsText(QT_TRANSLATE_NOOP("SettingsWidgets", "No")));
        setFigure(QStringLiteral("SpectrumHistogramPixelCountLabel"),
                  settingsText(QT_TRANSLATE_NOOP("SettingsWidgets", "No")));
    }
}
