// The organs and body-systems table of DataFile. Several scans are laid out on the union of their
// systems and organs (a man's and a woman's scan carry different organs), so each value lands on
// the row of its own system and organ.

#include "alignedrows.h"
#include "datafile.h"
#include "datatable.h"
#include "organsparams.h"

#include <QCoreApplication>

namespace {

// Lays out systems and their organs as rows, with energy and balance as the figures. For one scan
// both figures stand side by side and the rows follow the record's own order. For several scans
// they become two blocks, one above the other, with a column per scan: the row layout is collected
// from the whole list first, then labels and values are placed by it.
QString organsTableTr(const char *text)
{
    return QCoreApplication::translate("DataFile", text);
}

// Keeps the order of systemOrgans(), because writeAligned() pairs the row at position k with the
// organ at position k.
QStringList organNames(const OrgansParams *record, const System *system)
{
    QStringList names;
    for (const Organ *organ : record->systemOrgans(system))
        names.append(organ->name());
    return names;
}

// Writes values without labels, which come from writeLabels(). The record's systems and organs
// must have been added to rows beforehand, as their rows are looked up here by name.
void writeAligned(const OrgansParams *record, const AlignedRows &rows, DataTable &table, int firstRow,
                  int column, bool energy)
{
    for (const System *system : record->systems()) {
        table.set(firstRow + rows.groupRow(system->name()), column,
                  energy ? system->value() : system->balance());
        const QVector<const Organ *> organs = record->systemOrgans(system);
        const QVector<int> organRows = rows.entryRows(system->name(), organNames(record, system));
        for (int k = 0; k < organs.size(); ++k)
            table.set(firstRow + organRows.at(k), column,
                      energy ? organs.at(k)->value() : organs.at(k)->balance());
    }
}

} // namespace

// Leaves row just past the last row written: a system with three organs advances it by four. The
// caller must set it back before the second pass, so that balance lands beside energy; that pass
// writes the same labels again.
void DataFile::renderOrgansData(const OrgansParams *record, DataTable &table, int index, int &row,
                                bool energy)
{
    const int c = index + 2;
    for (const System *system : record->systems()) {
        table.set(row, 0, system->name());
        table.set(row, 1, QString());
        table.set(row, c, energy ? system->value() : system->balance());
        ++row;
        for (const Organ *organ : record->systemOrgans(system)) {
            table.set(row, 0, QString());
            table.set(row, 1, organ->name());
            table.set(row, c, energy ? organ->value() : organ->balance());
            ++row;
        }
    }
}

void DataFile::createOrgansTable(const DataFileList &list, DataTable &table, bool title)
{
    if (list.isEmpty())
        return;
    const int o = title ? 1 : 0;
    if (title)
        table.set(0, 0, organsTableTr(QT_TRANSLATE_NOOP("DataFile", "Organs and systems")));
    const int r = o;
    table.set(r, 0, organsTableTr(QT_TRANSLATE_NOOP("DataFile", "System")));
    table.set(r, 1, organsTableTr(QT_TRANSLATE_NOOP("DataFile", "Organ")));
    table.set(r, 2, organsTableTr(QT_TRANSLATE_NOOP("DataFile", "Energy")));

    if (list.size() == 1) {
        table.set(r, 3, organsTableTr(QT_TRANSLATE_NOOP("DataFile", "Balance")) + QStringLiteral(", %"));
        const OrgansParams *record = list.first()->organsParams();
        int row = r + 1;
        renderOrgansData(record, table, 0, row, true);
        row = r + 1;
        renderOrgansData(record, table, 1, row, false);
        return;
    }

    // A system has a value of its own in the same column as its organs' values, so it needs a row
    // apart from theirs.
    AlignedRows rows(true);
    for (const DataFile *scan : list) {
        const OrgansParams *record = scan->organsParams();
        for (const System *system : record->systems())
            rows.add(system->name(), organNames(record, system));
    }
    const int count = rows.count();
    const int energyRow = r + 1;
    // One empty row parts the blocks. With a title and 5 label rows, r is 1, energy fills rows 2
    // to 6, row 7 stays empty, the balance heading is row 8 and its values start at row 9.
    const int balanceHeader = energyRow + count + 1;
    const int balanceRow = balanceHeader + 1;
    rows.writeLabels(table, energyRow, 0, 1);
    table.set(balanceHeader, 0, organsTableTr(QT_TRANSLATE_NOOP("DataFile", "System")));
    table.set(balanceHeader, 1, organsTableTr(QT_TRANSLATE_NOOP("DataFile", "Organ")));
    table.set(balanceHeader, 2, organsTableTr(QT_TRANSLATE_NOOP("DataFile", "Balance")));
    rows.writeLabels(table, balanceRow, 0, 1);
    for (int j = 0; j < list.size(); ++j) {
        writeAligned(list.at(j)->organsParams(), rows, table, energyRow, j + 2, true);
        writeAligned(list.at(j)->organsParams(), rows, table, balanceRow, j + 2, false);
    }
}
