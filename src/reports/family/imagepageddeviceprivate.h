/*
 * Stores the layout behind the virtual setters of Qt's private base class, so that base class and
 * device work on one copy. The private Qt header carries no compatibility promise between Qt
 * versions.
 */
#pragma once

// Holds the page layout of a page image device.

#include <QPageLayout>
#include <QtGui/private/qpagedpaintdevice_p.h>

class ImagePagedDevicePrivate : public QPagedPaintDevicePrivate
{
public:
    ImagePagedDevicePrivate();
    ~ImagePagedDevicePrivate() override;

    bool setPageLayout(const QPageLayout &newPageLayout) override;
    bool setPageSize(const QPageSize &pageSize) override;
    bool setPageOrientation(QPageLayout::Orientation orientation) override;
    bool setPageMargins(const QMarginsF &margins);
    bool setPageMargins(const QMarginsF &margins, QPageLayout::Unit units) override;
    QPageLayout pageLayout() const override { return m_pageLayout; }

private:
    QPageLayout m_pageLayout;
};
