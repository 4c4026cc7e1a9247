#include "settingswidgets.h"

#include "calcparams.h"

#include <QIcon>
#include <QSize>
#include <QToolButton>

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
