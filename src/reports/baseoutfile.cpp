/*
 * Writes a table row by row through the stream operators, moving the cursor between cells but not
 * after the last.
 */
#include "baseoutfile.h"

#include "datatable.h"

BaseOutFile &BaseOutFile::operator<<(const DataTable &table)
{
    for (int r = 0; r < table.rowCount(); ++r) {
        if (r > 0)
            incRow(1);
        for (int c = 0; c < table.columnCount(); ++c) {
            if (c > 0)
                incCol(1);
            *this << table.at(r, c);
        }
    }
    return *this;
}
