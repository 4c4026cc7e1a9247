// The table export of the full-scan window.

#include "aurachakraspage.h"
#include "chakrawidget.h"
#include "csvfile.h"
#include "datafile.h"
#include "dialogseam.h"
#include "energywindow.h"
#include "enneagramparams.h"
#include "excelfile.h"
#include "lifestyleparams.h"
#include "organsparams.h"
#include "paramsexportdialog.h"
#include "ui_energywindow.h"
#include "utilsgui.h"

#include <QSharedPointer>

// Asks which sections to write, then for a target file, and has the first scan write the scans
// into an Excel or CSV file. The order of the steps keeps a cancelled dialog from touching the
// disk, because the file is opened only after both choices are made. False covers both a cancel
// and a failed write, but only the failed write shows a warning. The window's own export action
// ends here too, passing its one shown scan.
bool EnergyWindow::exportData(QWidget *parent, const QString &chakrasTitle, bool centers,
                              const QString &defaultFileName, const QVector<DataFile *> &scans)
{
    if (scans.isEmpty() || !scans.first())
        return false;
    ParamsExportDialog dialog(parent);
    // Sections the scan has no data for are dropped from the dialog only for a single scan; with
    // two or more, every check stays, since one scan may hold what another lacks.
    if (scans.size() == 1) {
        const DataFile *scan = scans.first();
        const OrgansParams *organs = scan->organsParams();
        if (!scan->lifestyleParams()->loaded())
            dialog.removeCheck(QStringLiteral("LifestyleCheck"));
        if (organs->doshas().isEmpty())
            dialog.removeCheck(QStringLiteral("DoshasCheck"));
        if (organs->vertebras().isEmpty())
            dialog.removeCheck(QStringLiteral("VertebraeCheck"));
        if (organs->teeths().isEmpty())
            dialog.removeCheck(QStringLiteral("TeethCheck"));
        if (!scan->enneagramParams()->loaded())
            dialog.removeCheck(QStringLiteral("EnneagramCheck"));
    }
    dialog.setCheckText(QStringLiteral("ChakrasCheck"), chakrasTitle);
    if (DialogSeam::exec(&dialog) != QDialog::Accepted)
        return false;
    const OutFileChoice choice = chooseOutFile(parent, defaultFileName);
    if (choice.path.isEmpty())
        return false;
    // The casts give both branches of the conditional one type, as pointers to two sibling classes
    // have no common type.
    QSharedPointer<BaseOutFile> file(choice.excel ? static_cast<BaseOutFile *>(new ExcelFile)
                                                  : static_cast<BaseOutFile *>(new CSVFile));
    bool written = file->open(choice.path);
    if (written) {
        const auto on = [&dialog](const char *name) { return dialog.checked(QString::fromLatin1(name)); };
        scans.first()->exportFullScan(
            file, scans, on("ParametersCheck"), on("LifestyleCheck"), on("ChakrasCheck"), chakrasTitle,
            centers, on("DoshasCheck"), on("OrgansAndSystemsCheck"), on("FingersAndSectorsCheck"),
            on("YinYangCheck"), on("VertebraeCheck"), on("TeethCheck"), on("EnneagramCheck"));
        // The result of finish replaces that of open, so a file that opened but could not be
        // completed also counts as failed.
        written = file->finish();
    }
    if (!written)
        DialogSeam::warning(parent, tr("Export"), tr("The file could not be written."));
    return written;
}

void EnergyWindow::on_actionExportParameters_triggered()
{
    if (!dataFile)
        return;
    exportData(this, m_ui->actionChakras->text(), m_auraChakras->chakra()->onlyCenters(),
               getDefaultSaveFileName(QStringLiteral("csv"), tr("(parameters)")), { dataFile });
}
