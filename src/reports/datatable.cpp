/*
 * Holds the cells as a vector of rows and widens the grid on demand, so callers can write anywhere
 * without sizing it first. Writing and copying end in set(), which calls resize() before it
 * stores. The HTML output walks the finished grid and lets a callback adjust each cell.
 */
#include "datatable.h"

DataTable::DataTable(int rows, int cols)
    : m_locale(QLocale::system())
{
    m_locale.setNumberOptions(QLocale::OmitGroupSeparator);
    resize(rows, cols);
}

// Each dimension grows separately and a smaller request is ignored: resize(2, 5) on a 3 by 3 table
// gives 3 by 5. New rows first get the old width; resizeCols() then widens all rows together,
// which keeps every row m_columnCount long.
void DataTable::resize(int rows, int cols)
{
    if (rows > m_rowCount) {
        m_cells.resize(rows);
        for (int r = m_rowCount; r < rows; ++r)
            m_cells[r].resize(m_columnCount);
        m_rowCount = rows;
    }
    if (cols > m_columnCount) {
        m_columnCount = cols;
        resizeCols();
    }
}

void DataTable::resizeCols()
{
    for (auto &row : m_cells)
        row.resize(m_columnCount);
}

void DataTable::clear()
{
    m_rowCount = 0;
    m_columnCount = 0;
    m_cells.clear();
}

// Negative positions are ignored. On an empty table, set(4, 2, v) makes 5 rows and 3 columns.
void DataTable::set(int row, int col, const QVariant &value)
{
    if (row < 0 || col < 0)
        return;
    resize(row + 1, col + 1);
    m_cells[row][col] = value;
}

QVariant DataTable::at(int row, int col) const
{
    if (row < 0 || col < 0 || row >= m_rowCount || col >= m_columnCount)
        return QVariant();
    return m_cells.at(row).at(col);
}

void DataTable::appendRow()
{
    resize(m_rowCount + 1, m_columnCount);
}

void DataTable::copyFrom(const DataTable &other, int rowOffset, int colOffset)
{
    if (other.m_rowCount == 0 || other.m_columnCount == 0)
        return;
    for (int r = 0; r < other.m_rowCount; ++r) {
        for (int c = 0; c < other.m_columnCount; ++c)
            set(rowOffset + r, colOffset + c, other.m_cells.at(r).at(c));
    }
}

// The row count is passed by value, so the offset stays at the old end while the copying adds
// rows.
void DataTable::append(const DataTable &other, int colOffset)
{
    copyFrom(other, m_rowCount, colOffset);
}

void DataTable::appendRight(const DataTable &other, int rowOffset)
{
    copyFrom(other, rowOffset, m_columnCount);
}

QString DataTable::saveToHTML(const QString &tableAttributes, CellCallback cellCallback) const
{
    return saveToHTMLWith(tableAttributes, cellCallback ? CellFunction(cellCallback) : CellFunction());
}

QString DataTable::saveToHTMLWith(const QString &tableAttributes, const CellFunction &cellCallback) const
{
    if (m_rowCount == 0 || m_columnCount == 0)
        return QString();
    QString html = QStringLiteral("<table%1>").arg(tableAttributes);
    for (int r = 0; r < m_rowCount; ++r) {
        html += QStringLiteral("<tr>");
        for (int c = 0; c < m_columnCount; ++c) {
            // A copy, so the callback changes the output and not the table.
            QVariant value = m_cells.at(r).at(c);
            QString attributes;
            if (cellCallback)
                cellCallback(r, c, attributes, value);
            // The type is tested after the callback, so a real number it puts in is formatted too:
            // 1234.5 with precision 2 gives 1234.50, with the decimal sign of the system locale.
            const int type = value.userType();
            if (type == QMetaType::Double || type == QMetaType::Float)
                value = m_locale.toString(value.toDouble(), 'f', m_precision);
            // The attributes follow "<td" directly, so they must begin with a blank.
            html += QStringLiteral("<td") + attributes + QLatin1Char('>') + value.toString()
                + QStringLiteral("</td>");
        }
        html += QStringLiteral("</tr>");
    }
    html += QStringLiteral("</table>");
    return html;
}
