#pragma once

// Small pieces the device dialogs and the device configuration form build their pages from: the
// figure rows and columns beside a finger picture, the palette actions, the spectrum page with
// its figures, and the finger panel of a settings page. What each page adds of its own (object
// names, style classes, extra rows) its owner sets on the parts returned here.

#include "brightnesshistogram.h"

#include <QString>

#include <functional>

struct CalcParams;
class FingerPanel;
class ImageHistogramWidget;
class QAction;
class QFont;
class QFormLayout;
class QHBoxLayout;
class QLabel;
class QObject;
class QScrollArea;
class QSize;
class QToolButton;
class QVBoxLayout;
class QWidget;

// An auto-raised tool button with text beside its icon; `icon` is a resource path or a file name
// under ":/images/icons/" (empty: no icon).
QToolButton *settingsToolButton(QWidget *parent, const QString &objectName, const QString &text,
                                const QString &icon, bool checkable);

// The start of a finger image page ("ImageTab"): its tool bar ("FingerParamsToolbarWidget")
// holding the copy-to-clipboard and save-as-picture buttons; the owner adds the rest.
struct ImagePageStart
{
    QWidget *tab = nullptr;
    QVBoxLayout *layout = nullptr;
    QWidget *toolBar = nullptr;
    QHBoxLayout *bar = nullptr;
    QToolButton *copy = nullptr;
    QToolButton *save = nullptr;
};
ImagePageStart buildImagePageStart();

// A figure row of a form: a rich-text title and a plain-text value label named `objectName`.
QLabel *settingsValueRow(QFormLayout *form, const QString &title, const QString &objectName,
                         const QString &initial = QString());

// A titled column of figure rows in a scroll area, beside a picture or a histogram.
struct FigureColumn
{
    QWidget *container = nullptr;
    QLabel *title = nullptr;
    QScrollArea *scroll = nullptr;
    QWidget *figures = nullptr;

    // Fixes the column's width to that of its rows plus the width of `spare` in `font`.
    void fitWidth(const QFont &font, const QString &spare) const;
};
// `fillRows` adds the rows to the column's form before the rows go into the scroll area.
FigureColumn buildFigureColumn(QWidget *parent, const QString &title, const QString &containerName,
                               const QString &titleName, const QString &figuresName,
                               const std::function<void(QFormLayout *)> &fillRows);

// The rows of the figures showImageFigures fills: image size, ellipse, inner circle, area,
// normalised area, energy and mean glow, then the contour lengths, radii and coefficients;
// `between` adds the owner's rows between the two groups.
void addImageFigureRows(QFormLayout *form, const std::function<void(QFormLayout *)> &between);

// The three exclusive, checkable palette actions of a finger picture (grey original, energy and
// contrast colours); their tool tips are their texts. None is checked.
struct PaletteActions
{
    QAction *original = nullptr;
    QAction *energy = nullptr;
    QAction *contrast = nullptr;
};
PaletteActions makePaletteActions(QObject *parent);

// What the image and spectrum pages of a device dialog show beside the picture: the columns of
// the image's and the spectrum's figures and the palette actions of the picture.
struct ImageFigureViews
{
    FigureColumn params;
    FigureColumn spectrum;
    PaletteActions palettes;
};

// The finger panel of a settings page, made for the first right finger (its placeholder picture
// shows until an image arrives): no finger name, no sectors, the 16 statistics sectors, growing
// with its page.
FingerPanel *settingsFingerPanel(QWidget *parent);

// The spectrum page: the brightness histogram beside the column of spectrum figures (maximum,
// minimum, mean and peak intensity, width, and the intensity and pixel count under the pointer).
struct SpectrumPage
{
    QWidget *tab = nullptr;
    ImageHistogramWidget *histogram = nullptr;
    FigureColumn figures;
};
// `moreRows` adds rows of the owner's below the spectrum figures.
SpectrumPage buildSpectrumPage(const std::function<void(QFormLayout *)> &moreRows = nullptr);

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
