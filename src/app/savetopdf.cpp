// Saving a text document as a PDF file. A file of its own, compiled outside the library's batches,
// so that only the windows that save PDF files link Qt PrintSupport and the program does not load
// it before its login dialog.
#include "utilsgui.h"

#include "dialogseam.h"
#include "outsidetext.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QTextDocument>

void saveToPDF(QWidget *parent, const QString &baseName, QTextDocument *document)
{
    const QString caption = QApplication::translate("QApplication", "Save as PDF");
    QString name
        = getSaveFileName(parent, caption, baseName + QStringLiteral(".pdf"), QStringLiteral("*.pdf"));
    if (name.isEmpty() || !document)
        return;
    if (QFileInfo(name).suffix().isEmpty())
        name += QStringLiteral(".pdf");
    // The printer gives no answer when its file cannot be written: the file is tried first (without
    // touching what it holds), and what was printed is checked after. A file made here and left
    // empty by a failed print is taken away again; one that was there before is left alone.
    bool created = QFile(name).open(QIODevice::WriteOnly | QIODevice::NewOnly);
    bool written = created || QFile(name).open(QIODevice::WriteOnly | QIODevice::Append);
    if (written) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(name);
        printer.setPageSize(QPageSize(QPageSize::A4));
        const QRectF full = printer.pageLayout().fullRect(QPageLayout::Point);
        document->setPageSize(QSizeF(full.width() - 50, full.height() - 50));
        printer.setPageMargins(QMarginsF(25, 25, 25, 25), QPageLayout::Point);
        document->print(&printer);
        written = printer.printerState() != QPrinter::Error && QFileInfo(name).size() > 0;
    }
    if (!written && created)
        QFile::remove(name);
    // The user chose a file and would otherwise take it as written.
    if (!written)
        DialogSeam::warning(parent, caption,
                            plainForAutoText(QApplication::translate("EditDocumentWindow",
                                                                     "The file %1 could not be written.")
                                                 .arg(QDir::toNativeSeparators(name))));
}
