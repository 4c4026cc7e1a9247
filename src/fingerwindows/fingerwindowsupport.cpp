/*
 * Wraps the writing of files so that a failure ends in one kind of warning and the caller only has
 * to look at the result. A table export runs in a fixed order: chooseFingerExport, openExportFile,
 * the writing itself, then finishOutFile. The installed chooser is state shared by the whole
 * program.
 */
#include "fingerwindowsupport.h"

#include <QAction>

#include "baseoutfile.h"
#include "csvfile.h"
#include "dialogseam.h"
#include "excelfile.h"
#include "fingerpropertylist.h"
#include "utilsgui.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPixmap>

static void initFingerWindowsQrc()
{
    // Q_INIT_RESOURCE must stand outside any namespace.
    Q_INIT_RESOURCE(fingerwindows);
}

namespace FingerWindows {

namespace {

FingerExportChooser &installedFingerExportChooser()
{
    // Built on first use, so it exists however early a chooser is installed. It stays empty until
    // then.
    static FingerExportChooser chooser;
    return chooser;
}

} // namespace

void initResources()
{
    // The initialiser of a local static runs once, so later calls pass without registering the
    // icons again.
    static const bool done = [] {
        initFingerWindowsQrc();
        return true;
    }();
    Q_UNUSED(done)
}

const QVector<FingerProperty *> &fingerProperties()
{
    FingerPropertyList *list = FingerPropertyList::instance();
    // A load that yields no items is tried again at the next call.
    if (list->items().isEmpty())
        list->loadItems();
    return list->items();
}

void reportWriteFailure(QWidget *parent, const QString &path, const QString &reason)
{
    QString text = QCoreApplication::translate("FingerWindows", "Could not write the file %1.")
                       .arg(QDir::toNativeSeparators(path));
    // The reason is added after the path has been filled in, so a percent sign in it is not taken
    // for a place marker.
    if (!reason.isEmpty())
        text += QLatin1Char('\n') + reason;
    DialogSeam::warning(parent, QCoreApplication::translate("FingerWindows", "Save"), text);
}

bool savePicture(QWidget *parent, const QPixmap &picture, const QString &path)
{
    if (picture.isNull())
        return true;
    // The format is named, so PNG data is written whatever suffix the path has.
    if (picture.save(path, "PNG"))
        return true;
    reportWriteFailure(parent, path);
    return false;
}

QSharedPointer<BaseOutFile> openExportFile(QWidget *parent, const QString &defaultName, QString *path)
{
    const OutFileChoice choice = chooseOutFile(parent, defaultName);
    // Set before the checks, so the name is also there when opening fails. Only the returned
    // pointer tells whether there is a file to write to.
    if (path)
        *path = choice.path;
    if (choice.path.isEmpty())
        return {};
    QSharedPointer<BaseOutFile> file;
    if (choice.excel)
        file.reset(new ExcelFile(nullptr));
    else
        file.reset(new CSVFile(nullptr));
    if (!file->open(choice.path)) {
        reportWriteFailure(parent, choice.path, file->errorString());
        return {};
    }
    return file;
}

bool finishOutFile(QWidget *parent, BaseOutFile &file, const QString &path)
{
    // An error may show only when the file is finished, so an export counts as written only once
    // this has succeeded.
    if (file.finish())
        return true;
    reportWriteFailure(parent, path, file.errorString());
    return false;
}

void setFingerExportChooser(FingerExportChooser chooser)
{
    // Replaces the chooser installed before; an empty function brings back the default.
    installedFingerExportChooser() = std::move(chooser);
}

bool chooseFingerExport(QWidget *parent, const QStringList &sectorNames, FingerExportChoice *choice)
{
    *choice = FingerExportChoice();
    const FingerExportChooser &chooser = installedFingerExportChooser();
    // The choice was reset above, so both lists are empty here and nothing the caller left in them
    // narrows the export.
    if (!chooser || sectorNames.isEmpty())
        return true;
    return chooser(parent, sectorNames, choice);
}

} // namespace FingerWindows
