#pragma once

// The page layout of one kind of report, kept in the settings group of its settings name: page
// format, margins, the logo, header and footer pictures and the page numbers. It prepares a text
// document for paging and prints it page by page on any paged device (printer, PDF writer, page
// image device); the report editor paints its sheets with the same page additions, so screen,
// paper, PDF and page pictures share one layout. Settings are read on construction and written
// back on destruction. GUI thread only.

#include "pagemetrics.h"

#include <QList>
#include <QMarginsF>
#include <QObject>
#include <QRectF>
#include <QVector>

class PageElement;
class QPagedPaintDevice;
class QPainter;
class QTextDocument;

class ReportPrinter : public QObject
{
    Q_OBJECT

public:
    explicit ReportPrinter(const QString &settingsName, QObject *parent = nullptr);
    ~ReportPrinter() override;

    void load();
    void save();

    QString settingsName() const { return m_settingsName; }
    QPageSize::PageSizeId getPageFormat() const { return m_pageMetrics.pageFormat(); }
    QString getPageFormatName() const { return PageMetrics::stringFromPageSizeId(getPageFormat()); }
    QSizeF getPageSize() const { return m_pageMetrics.mmPageSize(); }
    QSizeF getPxPageSize() const { return m_pageMetrics.pxPageSize(); }
    QMarginsF getPageMargins() const { return m_pageMetrics.mmPageMargins(); }
    QMarginsF getTotalPageMargins() const { return m_totalMargins; }
    const PageMetrics &pageMetrics() const { return m_pageMetrics; }

    void setPageFormat(QPageSize::PageSizeId format);
    void setPageMargins(const QMarginsF &mm);

    bool showPageNumbers() const { return m_showPageNumbers; }
    void setShowPageNumbers(bool show);
    // Whether the settings held a page number choice when they were last loaded.
    bool hasStoredShowPageNumbers() const { return m_storedShowPageNumbers; }
    Qt::Alignment pageNumbersAlignment() const { return m_pageNumbersAlignment; }
    void setPageNumbersAlignment(Qt::Alignment alignment);
    int pageNumbersFontSize() const { return m_pageNumbersFontSize; }
    void setPageNumbersFontSize(int size);

    PageElement *pageElement(const QString &name) const;
    QList<PageElement *> pageElements() const { return m_pageElements; }

    // Sets the document's page size and its root frame margins to the total margins, touching
    // neither when they already match (so no relayout).
    void updateDocumentMargins(QTextDocument *document, const QSizeF &pageSizePx);
    // fromPage/toPage are 1-based document pages, both 0 for all; pageOrder 1 is last page first.
    // False when the device could not be painted on (a PDF file that cannot be written, say).
    bool print(QPagedPaintDevice *device, QTextDocument *document, int fromPage, int toPage, int pageOrder,
               int copies, bool collate);
    void printPage(int pageIndex, QPainter *painter, const QTextDocument *document, const QRectF &body);
    void paintAddItems(QPainter *painter, const QRectF &pageRect, const QMarginsF &margins, int pageNumber);
    void paintPageNumbers(QPainter *painter, const QRectF &pageRect, const QMarginsF &margins,
                          int pageNumber);

    // The document page numbers a print run prints, in order, one entry per printed page.
    static QVector<int> pageSequence(int fromPage, int toPage, int pageOrder, int copies, bool collate,
                                     int pageCount);

private:
    void updateTotalMargins();

    QString m_settingsName;
    bool m_showPageNumbers = true;
    bool m_storedShowPageNumbers = false;
    Qt::Alignment m_pageNumbersAlignment;
    int m_pageNumbersFontSize = 12;
    PageMetrics m_pageMetrics;
    QMarginsF m_totalMargins;
    QList<PageElement *> m_pageElements;
};
