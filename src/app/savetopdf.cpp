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

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace {

// Whether the file ends with the PDF's end-of-file line (trailing line breaks allowed).
bool endsLikeAPdf(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() < 5)
        return false;
    file.seek(qMax<qint64>(0, file.size() - 16));
    return file.readAll().trimmed().endsWith("%%EOF");
}

// What a file made by opening it for writing gets: read and write for all, less the process's mask.
QFile::Permissions newFilePermissions()
{
    QFile::Permissions all = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser
        | QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther;
#ifdef Q_OS_UNIX
    const mode_t mask = ::umask(0);
    ::umask(mask);
    if (mask & S_IWGRP)
        all &= ~QFile::WriteGroup;
    if (mask & S_IRGRP)
        all &= ~QFile::ReadGroup;
    if (mask & S_IWOTH)
        all &= ~QFile::WriteOther;
    if (mask & S_IROTH)
        all &= ~QFile::ReadOther;
#endif
    return all;
}

} // namespace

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
    const QFileInfo chosen(name);
    QTemporaryFile partial(name + QStringLiteral(".XXXXXX"));
    // A file the user may not write is not replaced behind its back.
    bool written = !(chosen.exists() && !chosen.isWritable()) && partial.open();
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
        // The PDF engine goes on past a failed write: only a file that ends with the PDF's last
        // line was written whole.
        written = printer.printerState() != QPrinter::Error && endsLikeAPdf(partial.fileName());
        if (written) {
            // The file keeps the permissions it had, and a new one gets those of any new file.
            partial.setPermissions(chosen.exists() ? QFile::permissions(name) : newFilePermissions());
            written = std::rename(QFile::encodeName(partial.fileName()).constData(),
                                  QFile::encodeName(name).constData())
                == 0;
        }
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
