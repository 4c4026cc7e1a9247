#pragma once

// A rectangular, grow-only grid of values in which every tabular export and every report table
// is assembled. Cells never set hold an invalid QVariant. A plain value class for the GUI thread.

#include <QLocale>
#include <QString>
#include <QVariant>
#include <QVector>

#include <functional>

class DataTable
{
public:
    using CellCallback = void (*)(int row, int col, QString &cellAttributes, QVariant &value);
    // The same with state of its own (a report colouring a table by where it stands in it).
    using CellFunction = std::function<void(int row, int col, QString &cellAttributes, QVariant &value)>;

    DataTable(int rows = 0, int cols = 0);

    int rowCount() const { return m_rowCount; }
    int columnCount() const { return m_columnCount; }
    int precision() const { return m_precision; }

    void resize(int rows, int cols);
    void clear();
    void set(int row, int col, const QVariant &value);
    QVariant at(int row, int col) const;
    void appendRow();
    void copyFrom(const DataTable &other, int rowOffset, int colOffset);
    void append(const DataTable &other, int colOffset);
    void appendRight(const DataTable &other, int rowOffset);
    void setPrecission(int precision) { m_precision = precision; }
    QString saveToHTML(const QString &tableAttributes, CellCallback cellCallback = nullptr) const;
    QString saveToHTMLWith(const QString &tableAttributes, const CellFunction &cellFunction) const;

private:
    void resizeCols();

    int m_rowCount = 0;
    int m_columnCount = 0;
    int m_precision = 2;
    QVector<QVector<QVariant>> m_cells;
    QLocale m_locale;
};
