#pragma once

// Small pieces the device dialogs and the device configuration form build their pages from.

#include <QString>

#include <functional>

struct CalcParams;
class QSize;
class QToolButton;
class QWidget;

// An auto-raised tool button with text beside its icon; `icon` is a resource path or a file name
// under ":/images/icons/" (empty: no icon).
QToolButton *settingsToolButton(QWidget *parent, const QString &objectName, const QString &text,
                                const QString &icon, bool checkable);

// A figure as the pages show it: two decimals.
QString twoDecimalText(double value);

// Shows the figures of an analysed image that the capture settings dialog and the device
// configuration form both list, each through setFigure(label object name, text).
using FigureSetter = std::function<void(const QString &objectName, const QString &text)>;
void showImageFigures(const CalcParams &record, const QSize &imageSize, const FigureSetter &setFigure);
