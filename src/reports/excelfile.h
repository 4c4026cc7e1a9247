#pragma once

// XLSX writer: cells are kept in memory and the workbook (one worksheet from A1, columns fitted
// to their contents) is written by finish() or, failing that, by the destructor. Numbers stay
// numbers, texts that read as finite numbers become numbers, every other text is a string cell:
// nothing is ever written as a formula. A write failure is reported by finish() and logged.

#include "baseoutfile.h"

#include <QHash>
#include <QPair>

class ExcelFile : public BaseOutFile
{
    Q_OBJECT
public:
    explicit ExcelFile(QObject *parent = nullptr);
    ~ExcelFile() override;

    bool open(const QString &fileName) override;
    ExcelFile &operator<<(int value) override;
    ExcelFile &operator<<(double value) override;
    ExcelFile &operator<<(QChar value) override;
    ExcelFile &operator<<(const QString &value) override;
    ExcelFile &operator<<(const QVariant &value) override;
    ExcelFile &incCol(unsigned short count) override;
    ExcelFile &incRow(unsigned short count) override;
    bool finish() override;
    using BaseOutFile::operator<<;

    int row() const { return m_row; }
    int column() const { return m_column; }

    // The width (in character units) that fits the longest text of a column.
    static double columnWidth(int longestText);

private:
    void store(const QVariant &value);

    QString m_fileName;
    int m_row = 1;
    int m_column = 1;
    QHash<QPair<int, int>, QVariant> m_cells;
    bool m_finished = false;
    bool m_result = false;
};
