#pragma once

// The energy report over several full scans: a cover with the labels of the compared scans and up
// to ten modules of the template "energy_compare.html". Every module shows all scans together,
// either one picture per scan or one overlaid chart, with a legend table of one row per scan in
// the scan's series colour (the colour the comparison window's charts give that scan). The
// comparison window supplies the chart pictures and their sizes; the report only formats values
// the scans' result objects already hold. Labels are person names from the account: they are
// escaped before they go into the document.

#include "energybasereport.h"

class EnergyCompareReport : public EnergyBaseReport
{
    Q_OBJECT

public:
    // The last two flags are accepted for the family's common signature and not used here.
    EnergyCompareReport(bool centres, bool lifestyle, bool doshas, bool unused1, bool unused2,
                        QObject *parent = nullptr);

    // The label of one scan in every table: person name and the scan time in the locale's short
    // date-time form (local time), HTML-escaped.
    static QString scanLabel(const DataFile *file, const QLocale &locale);
    // A centred picture paragraph of scan `index`, the `place`-th paragraph of its list (from 0):
    // two paragraphs share a page, so places 2, 4, 6 ... start a new one. A list leaves out the
    // scans it has no picture of (the energy field list those without an energy field), so a
    // place can be smaller than its scan's index.
    static QString pictureParagraph(int index, int place, const QString &label, const QString &picturePrefix,
                                    int height);
    // The energy reserve cell: the reserve rounded half up with "%", or "-" when that is negative.
    static QString energyReserveText(double hs);
    // Percentages in the tables: the value cut toward zero.
    static int truncated(double value);

protected:
    void prepareReport() override;
};
