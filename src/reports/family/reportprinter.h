#pragma once

// The page layout of one kind of report, kept in the settings group of its settings name: page
// format, margins, header banner, logo and page numbers. It sets a report document's page size
// and margins (in the document's pixels at the screen resolution) and paints its pages, with
// header, logo and page number, onto a paged device or into page pictures. GUI thread only.

#include <QImage>
#include <QMarginsF>
#include <QObject>
#include <QPageSize>
#include <QVector>

class QPagedPaintDevice;
class QPainter;
class QTextDocument;

class ReportPrinter : public QObject
{
    Q_OBJECT

public:
    explicit ReportPrinter(const QString &settingsName, QObject *parent = nullptr);

    QString settingsName() const { return m_settingsName; }
    QPageSize::PageSizeId getPageFormat() const { return m_pageFormat; }
    // The page size in the document's pixels (screen resolution).
    QSizeF getPxPageSize() const;
    // Page margins in millimetres (the top one above the header).
    QMarginsF margins() const { return m_margins; }

    void updateDocumentMargins(QTextDocument *document, QSizeF pxPageSize) const;
    // Prints pages firstPage..lastPage (1-based, both 0 = all), in descending order when
    // descending is non-zero, copies times; does nothing without a device.
    void print(QPagedPaintDevice *device, QTextDocument *document, int firstPage, int lastPage,
               int descending, int copies, bool collate) const;
    QVector<QImage> renderPages(QTextDocument *document, int resolution) const;

    // Paints page (0-based) of the document into the target rectangle of a painter whose device
    // has the given resolution.
    void paintPage(QPainter &painter, const QRect &target, QTextDocument *document, int page) const;

private:
    double pxPerMm() const;
    double headerHeightPx() const;
    double footerHeightPx() const;

    QString m_settingsName;
    QPageSize::PageSizeId m_pageFormat = QPageSize::A4;
    QMarginsF m_margins { 9, 10, 9, 10 };
    bool m_pageNumbers = true;
    QImage m_header;
    QImage m_logo;
};
