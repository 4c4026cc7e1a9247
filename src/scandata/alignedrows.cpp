/*
 * Merges the entry lists of several scans into one row numbering and tells where a name stands in
 * it. add() collects groups and entries in order of arrival and drops the cached numbering, which
 * count(), groupRow() and entryRows() rebuild through layout() when they next need it. An entry is
 * known by its text together with its repetition number, so add() and entryRows() must number
 * repetitions alike. A later add() can move rows, so row numbers hold only until then.
 */
#include "alignedrows.h"

#include "datatable.h"

AlignedRows::AlignedRows(bool groupRows)
    : m_groupRows(groupRows)
{
}

// Counts earlier appearances of the same text: A, B, A gives 0, 0, 1, since a missing hash key
// starts at 0.
QVector<int> AlignedRows::occurrencesOf(const QStringList &entries)
{
    QHash<QString, int> seen;
    QVector<int> result;
    result.reserve(entries.size());
    for (const QString &entry : entries)
        result.append(seen[entry]++);
    return result;
}

int AlignedRows::entryIndex(const Group &group, const QString &entry, int occurrence) const
{
    for (int i = 0; i < group.entries.size(); ++i) {
        if (group.occurrences.at(i) == occurrence && group.entries.at(i) == entry)
            return i;
    }
    return -1;
}

void AlignedRows::add(const QString &group, const QStringList &entries)
{
    auto it = m_groupIndex.constFind(group);
    int index = 0;
    if (it == m_groupIndex.constEnd()) {
        index = m_groups.size();
        m_groups.append({ group, {}, {} });
        m_groupIndex.insert(group, index);
    } else {
        index = it.value();
    }
    Group &target = m_groups[index];
    const QVector<int> occurrences = occurrencesOf(entries);
    for (int i = 0; i < entries.size(); ++i) {
        // Only a repetition not yet known gets a row: A, A added to a group holding one A appends
        // just the second A.
        if (entryIndex(target, entries.at(i), occurrences.at(i)) < 0) {
            target.entries.append(entries.at(i));
            target.occurrences.append(occurrences.at(i));
        }
    }
    m_count = -1;
}

void AlignedRows::layout() const
{
    if (m_count >= 0)
        return;
    m_firstRows.clear();
    int row = 0;
    for (const Group &group : m_groups) {
        // Groups of 2 and 3 entries start at rows 0 and 3 with group rows, at 0 and 2 without.
        m_firstRows.append(row);
        row += group.entries.size() + (m_groupRows ? 1 : 0);
    }
    m_count = row;
}

int AlignedRows::count() const
{
    layout();
    return m_count;
}

int AlignedRows::groupRow(const QString &group) const
{
    layout();
    const int index = m_groupIndex.value(group, -1);
    // Without group rows an empty group takes no row, and its stored start is where the next group
    // begins.
    if (index < 0 || (!m_groupRows && m_groups.at(index).entries.isEmpty()))
        return -1;
    return m_firstRows.at(index);
}

QVector<int> AlignedRows::entryRows(const QString &group, const QStringList &entries) const
{
    layout();
    QVector<int> rows(entries.size(), -1);
    const int index = m_groupIndex.value(group, -1);
    if (index < 0)
        return rows;
    const Group &known = m_groups.at(index);
    // Entries begin one row below the group's own row, if it has one.
    const int first = m_firstRows.at(index) + (m_groupRows ? 1 : 0);
    const QVector<int> occurrences = occurrencesOf(entries);
    for (int i = 0; i < entries.size(); ++i) {
        const int at = entryIndex(known, entries.at(i), occurrences.at(i));
        if (at >= 0)
            rows[i] = first + at;
    }
    return rows;
}

QStringList AlignedRows::entries(const QString &group) const
{
    const int index = m_groupIndex.value(group, -1);
    return index < 0 ? QStringList() : m_groups.at(index).entries;
}

void AlignedRows::writeLabels(DataTable &table, int firstRow, int groupColumn, int entryColumn) const
{
    int row = firstRow;
    for (const Group &group : m_groups) {
        if (m_groupRows) {
            table.set(row, groupColumn, group.name);
            table.set(row, entryColumn, QString());
            ++row;
        } else if (!group.entries.isEmpty()) {
            // The row does not advance here: the name shares the row of the group's first entry.
            table.set(row, groupColumn, group.name);
        }
        for (const QString &entry : group.entries) {
            if (m_groupRows)
                table.set(row, groupColumn, QString());
            table.set(row, entryColumn, entry);
            ++row;
        }
    }
}
