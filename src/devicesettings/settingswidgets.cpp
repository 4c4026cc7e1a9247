/*
 * Fills the pieces that several settings pages have in common and keeps no state between calls.
 * The functions that show figures never touch a label: they turn numbers into text and pass each
 * text to the caller's setFigure with a label's object name, so pages built from different forms
 * can use them. The layout helpers work on widgets the caller has already made and filled.
 */
#include "settingswidgets.h"

#include "calcparams.h"
#include "colortable.h"
#include "fingerpanel.h"
#include "imagehistogramwidget.h"
#include "utils.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QFont>
#include <QFontMetrics>
#include <QLabel>
#include <QSize>
#include <QWidget>

namespace {

// The context given here must stay equal to the one in the QT_TRANSLATE_NOOP marks further down,
// or the lookup finds nothing and the English text is shown.
QString settingsText(const char *text)
{
    return QCoreApplication::translate("SettingsWidgets", text);
}

} // namespace

void isolateEnergyScales(QWidget *figures)
{
    // The search goes through nested children too, so labels inside inner containers are reached.
    // A label whose text comes back unchanged is left alone.
    const QList<QLabel *> labels = figures->findChildren<QLabel *>();
    for (QLabel *label : labels)
        if (const QString text = isolateEnergyScale(label->text()); text != label->text())
            label->setText(text);
}

void groupPaletteActions(QObject *parent, std::initializer_list<QAction *> actions)
{
    // The parent owns the group, but the group does not own the actions: it only links them for as
    // long as the parent lives.
    auto *group = new QActionGroup(parent);
    group->setExclusive(true);
    for (QAction *action : actions)
        group->addAction(action);
}

void fitFigureColumn(QWidget *column, const QWidget *figures, const QFont &font, const QString &spare)
{
    // The size hint is read once, so the rows need their final texts and font before this call. A
    // hint of 180 pixels and a spare text 24 pixels wide fix the column at 204, and a longer text
    // set later does not widen it.
    column->setFixedWidth(figures->sizeHint().width() + QFontMetrics(font).horizontalAdvance(spare));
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

QString twoDecimalText(double value)
{
    // The 'f' format keeps large values out of exponent notation and pads short ones: 3.14159
    // gives "3.14" and 12 gives "12.00". The decimal point is a dot in every locale.
    return QString::number(value, 'f', 2);
}

void showImageFigures(const CalcParams &record, const QSize &imageSize, const FigureSetter &setFigure)
{
    setFigure(QStringLiteral("MainImageSizeLabel"),
              QStringLiteral("%1x%2").arg(imageSize.width()).arg(imageSize.height()));
    setFigure(QStringLiteral("EllipseDimensionsLabel"),
              QStringLiteral("%1x%2").arg(twoDecimalText(record.AxisA), twoDecimalText(record.AxisB)));
    // The shorter axis bounds the circle that fits in the ellipse, so axis values 90.5 and 70.25
    // give "70.25".
    setFigure(QStringLiteral("InnerCircleRadiusLabel"), twoDecimalText(qMin(record.AxisA, record.AxisB)));
    setFigure(QStringLiteral("MainAreaLabel"), QString::number(record.Area));
    setFigure(QStringLiteral("NormAreaLabel"), twoDecimalText(record.NormArea));
    // An Intensity of 2500000 is shown as "10.00". With two decimals left, one step of the last
    // digit stands for 2500 units of Intensity.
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
    // Both ends are kept because the width row below is their difference: levels 20 to 200 give
    // 180, not the 181 levels counted with both ends.
    const int maximum = calcSpectrumMaxIntencity(spectrum);
    const int minimum = calcSpectrumMinIntencity(spectrum, false);
    // The object names are keys for setFigure, so their spelling can change only together with
    // that of the labels on the pages.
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
    // The range is checked before the histogram is asked for a count. Both branches set both
    // labels, so the figure of an earlier level cannot stay beside a new one.
    if (level >= 0 && level <= 255) {
        setFigure(QStringLiteral("SpectrumHistogramIntesityLabel"), QString::number(level));
        setFigure(QStringLiteral("SpectrumHistogramPixelCountLabel"),
                  QString::number(histogram.spectrumValue(level)));
    } else {
        // settingsText gets its text through a variable, which the translation tools cannot read,
        // so the literal is marked here for them.
        setFigure(QStringLiteral("SpectrumHistogramIntesityLabel"),
                  settingsText(QT_TRANSLATE_NOOP("SettingsWidgets", "No")));
        setFigure(QStringLiteral("SpectrumHistogramPixelCountLabel"),
                  settingsText(QT_TRANSLATE_NOOP("SettingsWidgets", "No")));
    }
}
