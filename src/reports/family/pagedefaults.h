#pragma once

// The factory page layout of reports: where the report printer starts and what the page options
// dialog restores. The pictures are read from the resources on every call.

#include <QImage>
#include <QMarginsF>
#include <QSizeF>

namespace PageDefaults {

QMarginsF pageMargins();
bool showPageNumbers();
Qt::Alignment pageNumbersAlignment();
int pageNumbersFontSize();
Qt::Alignment headerPos();
Qt::Alignment headerAlignment();
QSizeF headerSizemm();
QImage headerImage();
Qt::Alignment footerPos();
Qt::Alignment footerAlignment();
QSizeF footerSizemm();
QImage footerImage();
Qt::Alignment logoPos();
Qt::Alignment logoAlignment();
QSizeF logoSizemm();
QImage logoImage();

} // namespace PageDefaults
