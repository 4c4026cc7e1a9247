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

namespace {

QString settingsText(const char *text)
{
    return QCoreApplication::translate("SettingsWidgets", text);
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
    page.copy
        = settingsToolButton(page.toolBar, QStringLiteral("CopyToClipBoardButton"),
                             settingsText("Copy to clipboard"), QStringLiteral("content-copy.svg"), false);
    page.save
        = settingsToolButton(page.toolBar, QStringLiteral("SaveAsPictureButton"),
                             settingsText("Save as picture"), QStringLiteral("image-outline.svg"), false);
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
    settingsValueRow(form, settingsText("Image size"), QStringLiteral("MainImageSizeLabel"));
    settingsValueRow(form, settingsText("Ellipse dimensions"), QStringLiteral("EllipseDimensionsLabel"));
    settingsValueRow(form, settingsText("Inner circle radius"), QStringLiteral("InnerCircleRadiusLabel"));
    settingsValueRow(form, settingsText("Area"), QStringLiteral("MainAreaLabel"));
    settingsValueRow(form, settingsText("Normalized area"), QStringLiteral("NormAreaLabel"));
    settingsValueRow(form, settingsText("Energy, 10<sup>-2</sup> Joules"), QStringLiteral("MainEnergyLabel"));
    settingsValueRow(form, settingsText("Average glow intensity"), QStringLiteral("MainMidIntensityLabel"));
    if (between)
        between(form);
    settingsValueRow(form, settingsText("Inner contour length"), QStringLiteral("InnerContourLengthLabel"));
    settingsValueRow(form, settingsText("Inner contour radius"), QStringLiteral("InnerContourRadiusLabel"));
    settingsValueRow(form, settingsText("Outer contour length"), QStringLiteral("OuterContourLengthLabel"));
    settingsValueRow(form, settingsText("Outer contour radius"), QStringLiteral("OuterContourRadiusLabel"));
    settingsValueRow(form, settingsText("Entropy coefficient"), QStringLiteral("CoeffEntropyLabel"));
    settingsValueRow(form, settingsText("Form coefficient"), QStringLiteral("OuterFormCoeffLabel"));
}

PaletteActions makePaletteActions(QObject *parent)
{
    PaletteActions actions;
    actions.original = new QAction(QIcon(QStringLiteral(":/images/icons/finger-gray.svg")),
                                   settingsText("Show original image"), parent);
    actions.energy = new QAction(QIcon(QStringLiteral(":/images/icons/finger-energy.svg")),
                                 settingsText("Energy palette"), parent);
    actions.contrast = new QAction(QIcon(QStringLiteral(":/images/icons/finger-contrast.svg")),
                                   settingsText("Contrast palette"), parent);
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
    auto *panel = new FingerPanel(parent);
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
        page.tab, settingsText("Spectrum parameters"), QStringLiteral("SpectrumParamsContainerWidget"),
        QStringLiteral("SpectrumParamsTitleLabel"), QStringLiteral("SpectrumParamsWidget"),
        [&moreRows](QFormLayout *form) {
            settingsValueRow(form, settingsText("Maximum intensity"),
                             QStringLiteral("SpectrumMaxIntesityLabel"));
            settingsValueRow(form, settingsText("Minimum intensity:"),
                             QStringLiteral("SpectrumMinIntesityLabel"));
            settingsValueRow(form, settingsText("Mean intensity:"),
                             QStringLiteral("SpectrumMeanIntesityLabel"));
            settingsValueRow(form, settingsText("Peak intensity:"),
                             QStringLiteral("SpectrumPeakIntesityLabel"));
            settingsValueRow(form, settingsText("Spectrum width:"), QStringLiteral("SpectrumWidthLabel"));
            auto *heading = new QLabel(settingsText("Histogram position"), form->parentWidget());
            QFont bold = heading->font();
            bold.setBold(true);
            heading->setFont(bold);
            form->addRow(heading);
            settingsValueRow(form, settingsText("Intensity:"),
                             QStringLiteral("SpectrumHistogramIntesityLabel"), settingsText("No"));
            settingsValueRow(form, settingsText("Pixel count:"),
                             QStringLiteral("SpectrumHistogramPixelCountLabel"), settingsText("No"))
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
        setFigure(QStringLiteral("SpectrumHistogramIntesityLabel"), settingsText("No"));
        setFigure(QStringLiteral("SpectrumHistogramPixelCountLabel"), settingsText("No"));
    }
}
