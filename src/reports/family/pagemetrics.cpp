/*
 * Converts a page format and its millimetre margins into pixels and maps the formats A0 to A6 to
 * their names and back. The constructor goes through update(), which recomputes the millimetre and
 * pixel values together, so both come from the same call.
 */
#include "pagemetrics.h"

#include "utils.h"

#include <QRectF>

namespace {

struct PageFormatName
{
    QPageSize::PageSizeId id;
    const char *name;
};

const PageFormatName pageFormatNames[] = {
    { QPageSize::A0, "A0" }, { QPageSize::A1, "A1" }, { QPageSize::A2, "A2" }, { QPageSize::A3, "A3" },
    { QPageSize::A4, "A4" }, { QPageSize::A5, "A5" }, { QPageSize::A6, "A6" },
};

} // namespace

PageMetrics::PageMetrics(QPageSize::PageSizeId pageFormat, const QMarginsF &mmMargins)
{
    update(pageFormat, mmMargins);
}

void PageMetrics::update(QPageSize::PageSizeId pageFormat, const QMarginsF &mmMargins)
{
    m_pageFormat = pageFormat;
    m_mmPageSize = QPageSize(pageFormat).rect(QPageSize::Millimeter).size();
    m_mmPageMargins = mmMargins;
    m_pxPageSize = QSizeF(mmToPx(m_mmPageSize.width(), true), mmToPx(m_mmPageSize.height(), false));
    m_pxPageMargins = QMarginsF(mmToPx(mmMargins.left(), true), mmToPx(mmMargins.top(), false),
                                mmToPx(mmMargins.right(), true), mmToPx(mmMargins.bottom(), false));
}

// The flag of defaultDpi() selects the vertical axis, hence the negation. At 96 dpi the 210 mm
// width of A4 gives about 793.7 px; nothing is rounded.
double PageMetrics::mmToPx(double mm, bool horizontal)
{
    return mmToPxAt(mm, defaultDpi(!horizontal));
}

QString PageMetrics::stringFromPageSizeId(QPageSize::PageSizeId id)
{
    for (const PageFormatName &entry : pageFormatNames)
        if (entry.id == id)
            return QString::fromLatin1(entry.name);
    return QString();
}

// The comparison is case-sensitive and falls back to A4, so "a3" gives A4, as does the empty name
// of a format outside the table.
QPageSize::PageSizeId PageMetrics::pageSizeIdFromString(const QString &name)
{
    for (const PageFormatName &entry : pageFormatNames)
        if (name == QLatin1String(entry.name))
            return entry.id;
    return QPageSize::A4;
}
