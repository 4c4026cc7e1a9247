#pragma once

// One page format with its margins, in millimetres (what the user sets and the settings store)
// and in pixels of the screen's logical resolution (what report documents are laid out in).

#include <QMarginsF>
#include <QPageSize>
#include <QSizeF>
#include <QString>

class PageMetrics
{
public:
    PageMetrics(QPageSize::PageSizeId pageFormat = QPageSize::A4, const QMarginsF &mmMargins = QMarginsF());

    void update(QPageSize::PageSizeId pageFormat, const QMarginsF &mmMargins);

    QPageSize::PageSizeId pageFormat() const { return m_pageFormat; }
    QSizeF mmPageSize() const { return m_mmPageSize; }
    QMarginsF mmPageMargins() const { return m_mmPageMargins; }
    QSizeF pxPageSize() const { return m_pxPageSize; }
    QMarginsF pxPageMargins() const { return m_pxPageMargins; }

    // Width and left/right values use the horizontal resolution, heights the vertical one.
    static double mmToPx(double mm, bool horizontal);
    static double mmToPxAt(double mm, double dpi) { return mm / 25.4 * dpi; }
    static double mmToInches(double mm) { return mm / 25.4; }

    static QString stringFromPageSizeId(QPageSize::PageSizeId id);
    static QPageSize::PageSizeId pageSizeIdFromString(const QString &name);

private:
    QPageSize::PageSizeId m_pageFormat = QPageSize::A4;
    QSizeF m_mmPageSize { -1, -1 };
    QMarginsF m_mmPageMargins;
    QSizeF m_pxPageSize { -1, -1 };
    QMarginsF m_pxPageMargins;
};
