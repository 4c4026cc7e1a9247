/*
 * Returns the fixed starting values of the page layout and holds no state. For header, footer and
 * logo, the position names the strip of the page and the alignment the place of the picture inside
 * that strip.
 */
#include "pagedefaults.h"

#include <QString>

namespace PageDefaults {

QMarginsF pageMargins()
{
    // The order is left, top, right, bottom, so the 25 is the top margin.
    return QMarginsF(10, 25, 10, 10);
}

bool showPageNumbers()
{
    return true;
}

Qt::Alignment pageNumbersAlignment()
{
    return Qt::AlignBottom | Qt::AlignRight;
}

int pageNumbersFontSize()
{
    return 12;
}

Qt::Alignment headerPos()
{
    return Qt::AlignTop | Qt::AlignHCenter;
}

Qt::Alignment headerAlignment()
{
    return Qt::AlignVCenter | Qt::AlignHCenter;
}

// 720 x 80 pixels at 96 DPI.
QSizeF headerSizemm()
{
    return QSizeF(190.5, 21.16666667);
}

QImage headerImage()
{
    return QImage(QStringLiteral(":/reports/header.png"));
}

Qt::Alignment footerPos()
{
    return Qt::AlignBottom | Qt::AlignHCenter;
}

Qt::Alignment footerAlignment()
{
    return Qt::AlignVCenter | Qt::AlignHCenter;
}

QSizeF footerSizemm()
{
    return QSizeF(0, 0);
}

// A null picture: PageElement reserves no margin for it and paints nothing.
QImage footerImage()
{
    return QImage();
}

Qt::Alignment logoPos()
{
    return Qt::AlignTop | Qt::AlignHCenter;
}

Qt::Alignment logoAlignment()
{
    return Qt::AlignVCenter | Qt::AlignRight;
}

// 40 points.
QSizeF logoSizemm()
{
    return QSizeF(14.11111111, 14.11111111);
}

QImage logoImage()
{
    return QImage(QStringLiteral(":/reports/logo.png"));
}

} // namespace PageDefaults
