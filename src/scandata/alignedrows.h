#pragma once

// Rows of a table that lays several scans side by side. A row is named by a group (a body system,
// a finger) and an entry within it, so a value lands beside its own name even when scans carry
// different entries (a man's and a woman's organs and sector names differ). The order is the first
// scan's, then entries only a later scan has at the end of their group, and groups only a later
// scan has at the end of the table. A name repeated within one group gets a row per repetition,
// so no value overwrites another.

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>

class DataTable;

class AlignedRows
{
public:
    // groupRows: each group has a row of its own before its entries (the organ table's systems).
    explicit AlignedRows(bool groupRows);

    // One scan's entries of one group, in the scan's order.
    void add(const QString &group, const QStringList &entries);

    int count() const;
    // The row of the group itself (with group rows), else of its first entry; -1 when the group is
    // unknown or has no row.
    int groupRow(const QString &group) const;
    // The rows of a scan's entries of one group, in the same order as given to add(); -1 for
    // entries never added.
    QVector<int> entryRows(const QString &group, const QStringList &entries) const;

    // The entry names of a group in row order.
    QStringList entries(const QString &group) const;

    // Writes every row's labels from firstRow on: the group name in groupColumn and the entry name
    // in entryColumn. With group rows, a group row has an empty text as its entry and an entry row
    // an empty text as its group.
    void writeLabels(DataTable &table, int firstRow, int groupColumn, int entryColumn) const;

private:
    struct Group
    {
        QString name;
        QStringList entries;
        QVector<int> occurrences;
    };

    static QVector<int> occurrencesOf(const QStringList &entries);
    int entryIndex(const Group &group, const QString &entry, int occurrence) const;
    void layout() const;

    bool m_groupRows;
    QVector<Group> m_groups;
    QHash<QString, int> m_groupIndex;
    mutable QVector<int> m_firstRows;
    mutable int m_count = -1;
};
