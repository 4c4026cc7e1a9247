#pragma once

// What the finger windows share: their icons, writing pictures and tables with a warning when the
// file cannot be written, and the choice of sectors and figures for a finger parameter export.
// GUI thread only.

#include <QSharedPointer>
#include <QString>
#include <QStringList>
#include <QVector>
#include <QWidget>

#include <functional>

class QAction;
class QObject;

class BaseOutFile;
class FingerProperty;
class FingerParam;
class QPixmap;

namespace FingerWindows {

// Registers the icons the finger windows add (safe to call repeatedly).
void initResources();

// The selectable finger figures, loaded on first use.
const QVector<FingerProperty *> &fingerProperties();

// Tells the user that a file could not be written.
void reportWriteFailure(QWidget *parent, const QString &path, const QString &reason = QString());
// Writes a picture as PNG; a failure is reported and false returned. A null picture writes
// nothing and is no failure.
bool savePicture(QWidget *parent, const QPixmap &picture, const QString &path);
// Asks for a CSV or XLSX file name and opens the matching writer; null when cancelled or when
// the file cannot be opened (reported). `path` receives the chosen name.
QSharedPointer<BaseOutFile> openExportFile(QWidget *parent, const QString &defaultName, QString *path);
// Finishes an export file; a failure is reported and false returned.
bool finishOutFile(QWidget *parent, BaseOutFile &file, const QString &path);

// The sectors (-1 = whole image, k = sector k counted from 0) and figures (property names) a
// finger parameter export writes; empty lists mean "all".
struct FingerExportChoice
{
    QVector<int> sectors;
    QStringList parameters;
};
// Asks which sectors and figures to export; false when the user cancelled. The default asks
// nothing and exports everything; the program installs the finger-parameter export dialog here.
// Without sector names nothing is asked either, and everything is exported.
using FingerExportChooser
    = std::function<bool(QWidget *parent, const QStringList &sectorNames, FingerExportChoice *choice)>;
void setFingerExportChooser(FingerExportChooser chooser);
bool chooseFingerExport(QWidget *parent, const QStringList &sectorNames, FingerExportChoice *choice);

} // namespace FingerWindows
