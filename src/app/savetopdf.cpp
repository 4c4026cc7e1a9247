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
#include <climits>
#include <cstdlib>

#include <sys/stat.h>
#include <unistd.h>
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

#ifdef Q_OS_UNIX
// The process's file creation mask. umask() can only tell it by setting another one, and a file
// another thread made in that moment would get the wrong permissions: it is read from the kernel's
// status of the process instead, and taken as the usual 022 where that holds no such line.
mode_t processFileMask()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly)) {
        for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine()) {
            if (!line.startsWith("Umask:"))
                continue;
            bool ok = false;
            const uint mask = line.mid(6).trimmed().toUInt(&ok, 8);
            if (ok && mask <= 0777)
                return mode_t(mask);
            break;
        }
    }
    return S_IWGRP | S_IWOTH;
}
#endif

// What a file made by opening it for writing gets: read and write for all, less the process's mask.
QFile::Permissions newFilePermissions()
{
    QFile::Permissions all = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser
        | QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther;
#ifdef Q_OS_UNIX
    const mode_t mask = processFileMask();
    if (mask & S_IRUSR)
        all &= ~(QFile::ReadOwner | QFile::ReadUser);
    if (mask & S_IWUSR)
        all &= ~(QFile::WriteOwner | QFile::WriteUser);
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

#ifdef Q_OS_UNIX
// What a symbolic link holds, as written; empty when the path is no link or cannot be read.
QString linkText(const QString &path)
{
    QByteArray target(PATH_MAX, '\0');
    const ssize_t length
        = ::readlink(QFile::encodeName(path).constData(), target.data(), size_t(target.size()));
    if (length <= 0 || length >= target.size())
        return QString();
    target.truncate(int(length));
    return QFile::decodeName(target);
}

// The path with its folder part the real folder, every folder link in it followed: the ".." in a
// link's target leads up from there, as the system reads it, not from the folder as written.
// Empty when the folder cannot be followed to its end.
QString inRealFolder(const QString &path)
{
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    const QString name = path.mid(slash + 1);
    const QString folder = slash > 0 ? path.left(slash) : QStringLiteral("/");
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return QDir::cleanPath(path);
    char *real = ::realpath(QFile::encodeName(folder).constData(), nullptr);
    // A folder that is not there: the system refuses "missing/../name" too, and taking the ".."
    // out by its text would write beside it instead.
    if (!real)
        return QString();
    QString resolved = QFile::decodeName(real);
    ::free(real);
    if (!resolved.endsWith(QLatin1Char('/')))
        resolved += QLatin1Char('/');
    return resolved + name;
}
#endif

// The file that writing to the chosen name changes: the end of its symbolic links (a link that
// names no file yet leads to the file it would make). Empty when the links never end.
QString fileBehindLinks(const QString &name)
{
#ifdef Q_OS_UNIX
    // Nothing is taken out of the name by its text: "x/.." is where the folder x really leads.
    QString path = QDir::isAbsolutePath(name) ? name : QDir::currentPath() + QLatin1Char('/') + name;
    // As many links as the system itself follows before it gives up.
    for (int links = 0; links <= 40; ++links) {
        path = inRealFolder(path);
        if (path.isEmpty())
            return QString();
        if (!QFileInfo(path).isSymLink())
            return path;
        const QString target = linkText(path);
        if (target.isEmpty())
            return QString();
        path = QDir::isAbsolutePath(target) ? target
                                            : path.left(path.lastIndexOf(QLatin1Char('/')) + 1) + target;
    }
    return QString();
#else
    QString path = QFileInfo(name).absoluteFilePath();
    for (int links = 0; links <= 40; ++links) {
        const QFileInfo info(path);
        if (!info.isSymLink())
            return path;
        path = info.symLinkTarget();
    }
    return QString();
#endif
}

// Prints the document into the file as a PDF; whether a whole PDF was written.
bool printPdf(QTextDocument *document, const QString &path)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setPageSize(QPageSize(QPageSize::A4));
    const QRectF full = printer.pageLayout().fullRect(QPageLayout::Point);
    document->setPageSize(QSizeF(full.width() - 50, full.height() - 50));
    printer.setPageMargins(QMarginsF(25, 25, 25, 25), QPageLayout::Point);
    document->print(&printer);
    // The PDF engine goes on past a failed write: only a file that ends with the PDF's last line
    // was written whole.
    return printer.printerState() != QPrinter::Error && endsLikeAPdf(path);
}

// Prints the document into the file at `target` (no link); whether it was written.
bool savePdfFile(QTextDocument *document, const QString &target)
{
    const QFileInfo chosen(target);
    // A file the user may not write is not replaced behind its back.
    if (chosen.exists() && !chosen.isWritable())
        return false;
    // The printer gives no answer when its file cannot be written, and it empties the file it is
    // given before it writes: the document is printed into a file of its own beside the chosen one
    // and checked, and only a whole PDF takes the chosen name. A failed print leaves nothing behind
    // and a file that was there before as it was.
    QTemporaryFile partial(target + QStringLiteral(".XXXXXX"));
    if (partial.open()) {
        partial.close();
        if (!printPdf(document, partial.fileName()))
            return false;
        // The file keeps the permissions it had, and a new one gets those of any new file.
        partial.setPermissions(chosen.exists() ? QFile::permissions(target) : newFilePermissions());
        if (std::rename(QFile::encodeName(partial.fileName()).constData(), QFile::encodeName(target).constData())
            != 0)
            return false;
        partial.setAutoRemove(false);
        return true;
    }
    // No file can be made beside it (a folder the user may not write, a name at the length
    // limit): the chosen file itself is printed into. A failed print then leaves no new file
    // behind, but what the file held before is lost, and the warning says the file was not
    // written.
    const bool existed = chosen.exists();
    if (printPdf(document, target))
        return true;
    if (!existed)
        QFile::remove(target);
    return false;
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
    // A chosen name that is a link stays one: the file it names gets the document.
    const QString target = fileBehindLinks(name);
    const bool written = !target.isEmpty() && savePdfFile(document, target);
    // The user chose a file and would otherwise take it as written.
    if (!written)
        DialogSeam::warning(parent, caption,
                            plainForAutoText(QApplication::translate("EditDocumentWindow",
                                                                     "The file %1 could not be written.")
                                                 .arg(QDir::toNativeSeparators(name))));
}
