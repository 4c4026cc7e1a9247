// Saving a text document as a PDF file. A file of its own, compiled outside the library's batches,
// so that only the windows that save PDF files link Qt PrintSupport and the program does not load
// it before its login dialog.
#include "utilsgui.h"

#include <QApplication>
#include <QFileInfo>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QTextDocument>

QString saveToPDF(QWidget *parent, const QString &baseName, QTextDocument *document)
{
    QString name = getSaveFileName(parent, QApplication::translate("QApplication", "Save as PDF"),
                                   baseName + QStringLiteral(".pdf"), QStringLiteral("*.pdf"));
    if (name.isEmpty() || !document)
        return QString();
    if (QFileInfo(name).suffix().isEmpty())
        name += QStringLiteral(".pdf");
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(name);
    printer.setPageSize(QPageSize(QPageSize::A4));
    const QRectF full = printer.pageLayout().fullRect(QPageLayout::Point);
    document->setPageSize(QSizeF(full.width() - 50, full.height() - 50));
    printer.setPageMargins(QMarginsF(25, 25, 25, 25), QPageLayout::Point);
    document->print(&printer);
    return name;
}
