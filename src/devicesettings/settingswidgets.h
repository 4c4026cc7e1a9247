#pragma once

// What the device dialogs and the device configuration form share beside their generated forms:
// the finger panel of a settings page, the grouping of the palette actions, the width of a figure
// column, and the filling of the figure rows of an analysed image and of its spectrum.

#include "brightnesshistogram.h"

#include <QString>

#include <functional>
#include <initializer_list>

struct CalcParams;
class FingerPanel;
class ImageHistogramWidget;
class QAction;
class QFont;
class QObject;
class QSize;
class QWidget;

// Makes the palette actions of a finger picture (grey original, energy and contrast colours)
// exclusive: checking one unchecks the others.
void groupPaletteActions(QObject *parent, std::initializer_list<QAction *> actions);

// The same for a form with the three palette actions and their buttons ("ShowOriginalImageButton",
// "ShowOldPaletteButton", "ShowNewPaletteButton"): the actions exclusive, each button showing its own.
template<class Form> void setUpPaletteSwitch(QObject *parent, Form &form)
{
    groupPaletteActions(
        parent, { form.actionShowOriginalImage, form.actionShowOldPalette, form.actionShowNewPalette });
    form.ShowOriginalImageButton->setDefaultAction(form.actionShowOriginalImage);
    form.ShowOldPaletteButton->setDefaultAction(form.actionShowOldPalette);
    form.ShowNewPaletteButton->setDefaultAction(form.actionShowNewPalette);
}

// Right to left the energy scale in the labels of a figure column ("Energy, 10<sup>-2</sup> Joules")
// stays one left-to-right run ("²⁻10" otherwise). Done again after the form's texts are set anew.
void isolateEnergyScales(QWidget *figures);

// Fixes the width of a figure column to that of its rows plus the width of `spare` in `font`.
void fitFigureColumn(QWidget *column, const QWidget *figures, const QFont &font, const QString &spare);

// The finger panel of a settings page, made for the first right finger (its placeholder picture
// shows until an image arrives): no finger name, no sectors, the 16 statistics sectors, growing
// with its page.
FingerPanel *settingsFingerPanel(QWidget *parent);

// A figure as the pages show it: two decimals.
QString twoDecimalText(double value);

// Shows the figures of an analysed image that the capture settings dialog and the device
// configuration form both list, each through setFigure(label object name, text).
using FigureSetter = std::function<void(const QString &objectName, const QString &text)>;
void showImageFigures(const CalcParams &record, const QSize &imageSize, const FigureSetter &setFigure);
// The figures of the spectrum page for a brightness histogram.
void showSpectrumFigures(const BrightnessHistogram &spectrum, const FigureSetter &setFigure);
// The intensity and pixel count of the histogram level under the pointer; "No" off the levels.
void showHistogramPosition(int level, const ImageHistogramWidget &histogram, const FigureSetter &setFigure);
