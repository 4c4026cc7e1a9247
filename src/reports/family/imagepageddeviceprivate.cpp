/*
 * Keeps the page layout and lets each setter report whether the layout now holds what was asked,
 * by reading it back after the write. QPageLayout can refuse a value, such as margins outside its
 * limits; the setter then returns false.
 */
#include "imagepageddeviceprivate.h"

ImagePagedDevicePrivate::ImagePagedDevicePrivate()
    : m_pageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0), QPageLayout::Point)
{
}

ImagePagedDevicePrivate::~ImagePagedDevicePrivate() = default;

bool ImagePagedDevicePrivate::setPageLayout(const QPageLayout &newPageLayout)
{
    m_pageLayout = newPageLayout;
    return m_pageLayout.isEquivalentTo(newPageLayout);
}

bool ImagePagedDevicePrivate::setPageSize(const QPageSize &pageSize)
{
    m_pageLayout.setPageSize(pageSize, QMarginsF(0, 0, 0, 0));
    return m_pageLayout.pageSize().isEquivalentTo(pageSize);
}

bool ImagePagedDevicePrivate::setPageOrientation(QPageLayout::Orientation orientation)
{
    m_pageLayout.setOrientation(orientation);
    return m_pageLayout.orientation() == orientation;
}

bool ImagePagedDevicePrivate::setPageMargins(const QMarginsF &margins)
{
    return setPageMargins(margins, m_pageLayout.units());
}

bool ImagePagedDevicePrivate::setPageMargins(const QMarginsF &margins, QPageLayout::Unit units)
{
    // Units go first, so that the new numbers are taken in the new unit.
    m_pageLayout.setUnits(units);
    m_pageLayout.setMargins(margins);
    // Adding 1 makes the relative comparison usable for zero margins.
    const QMarginsF held = m_pageLayout.margins();
    return m_pageLayout.units() == units && qFuzzyCompare(held.left() + 1, margins.left() + 1)
        && qFuzzyCompare(held.top() + 1, margins.top() + 1)
        && qFuzzyCompare(held.right() + 1, margins.right() + 1)
        && qFuzzyCompare(held.bottom() + 1, margins.bottom() + 1);
}
