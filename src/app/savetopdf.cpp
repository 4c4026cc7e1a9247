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
#include <QTemporaryFile>
#include <QTextDocument>

#include <cstdio>

void saveToPDF(QWidget *parent, const QString &baseName, QTextDocument *document)
{
    const QString caption = QApplication::translate("QApplication", "Save as PDF");
    QString name
        = getSaveFileName(parent, caption, baseName + QStringLiteral(".pdf"), QStringLiteral("*.pdf"));
    if (name.isEmpty() || !document)
        return;
    if (QFileInfo(name).suffix().isEmpty())
        name += QStringLiteral(".pdf");
    // The printer gives no answer when its file cannot be written, and it empties the file it is
    // given before it writes: the document is printed into a file of its own beside the chosen one
    // and checked, and only a whole PDF takes the chosen name. A failed print leaves nothing behind
    // and a file that was there before as it was.
    QTemporaryFile partial(name + QStringLiteral(".XXXXXX"));
    bool written = partial.open();
    if (written) {
        partial.close();
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(partial.fileName());
        printer.setPageSize(QPageSize(QPageSize::A4));
        const QRectF full = printer.pageLayout().fullRect(QPageLayout::Point);
        document->setPageSize(QSizeF(full.width() - 50, full.height() - 50));
        printer.setPageMargins(QMarginsF(25, 25, 25, 25), QPageLayout::Point);
        document->print(&printer);
        written = printer.printerState() != QPrinter::Error && QFileInfo(partial.fileName()).size() > 0
            && std::rename(QFile::encodeName(partial.fileName()).constData(), QFile::encodeName(name).constData())
                == 0;
        if (written)
            partial.setAutoRemove(false);
    }
    // The user chose a file and would otherwise take it as written.
    if (!written)
        DialogSeam::warning(parent, caption,
                            plainForAutoText(QApplication::translate("EditDocumentWindow",
                                                                     "The file %1 could not be written.")
                                                 .arg(QDir::toNativeSeparators(name))));
}
