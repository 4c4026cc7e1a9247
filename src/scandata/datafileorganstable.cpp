// The organs and body-systems table of DataFile. Several scans are laid out on the union of their
// systems and organs (a man's and a woman's scan carry different organs), so each value lands on
// the row of its own system and organ.

#include "datafile.h"
#include "datatable.h"
#include "organsparams.h"

#include <QCoreApplication>
#include <QHash>

namespace {

QString organsTableTr(const char *text)
{
    return QCoreApplication::translate("DataFile", text);
}

class OrganRows
{
public:
    void add(const OrgansParams *record)
    {
        for (const System *system : record->systems()) {
            auto it = m_blockIndex.constFind(system->name());
            int block = 0;
            if (it == m_blockIndex.constEnd()) {
                block = m_blocks.size();
                m_blocks.append({ system->name(), {} });
                m_blockIndex.insert(system->name(), block);
            } else {
                block = it.value();
            }
            for (const Organ *organ : record->systemOrgans(system)) {
                if (!m_blocks[block].organs.contains(organ->name()))
                    m_blocks[block].organs.append(organ->name());
            }
        }
        m_rows.clear();
    }

    int count()
    {
        layout();
        return m_count;
    }

    int systemRow(const QString &system)
    {
        layout();
        return m_rows.value(key(system, QString()), -1);
    }

    int organRow(const QString &system, const QString &organ)
    {
        layout();
        return m_rows.value(key(system, organ), -1);
    }

    // Writes the labels of every row, starting at firstRow.
    void writeLabels(DataTable &table, int firstRow)
    {
        int row = firstRow;
        for (const Block &block : qAsConst(m_blocks)) {
            table.set(row, 0, block.system);
            table.set(row, 1, QString());
            ++row;
            for (const QString &organ : block.organs) {
                table.set(row, 0, QString());
                table.set(row, 1, organ);
                ++row;
            }
        }
    }

private:
    struct Block
    {
        QString system;
        QStringList organs;
    };

    static QString key(const QString &system, const QString &organ) { return system + QChar(0x1f) + organ; }

    void layout()
    {
        if (!m_rows.isEmpty() || m_blocks.isEmpty())
            return;
        int row = 0;
        for (const Block &block : qAsConst(m_blocks)) {
            m_rows.insert(key(block.system, QString()), row++);
            for (const QString &organ : block.organs)
                m_rows.insert(key(block.system, organ), row++);
        }
        m_count = row;
    }

    QVector<Block> m_blocks;
    QHash<QString, int> m_blockIndex;
    QHash<QString, int> m_rows;
    int m_count = 0;
};

void writeAligned(const OrgansParams *record, OrganRows &rows, DataTable &table, int firstRow, int column,
                  bool energy)
{
    for (const System *system : record->systems()) {
        table.set(firstRow + rows.systemRow(system->name()), column,
                  energy ? system->value() : system->balance());
        for (const Organ *organ : record->systemOrgans(system))
            table.set(firstRow + rows.organRow(system->name(), organ->name()), column,
                      energy ? organ->value() : organ->balance());
    }
}

} // namespace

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

    OrganRows rows;
    for (const DataFile *scan : list)
        rows.add(scan->organsParams());
    const int count = rows.count();
    const int energyRow = r + 1;
    const int balanceHeader = energyRow + count + 1;
    const int balanceRow = balanceHeader + 1;
    rows.writeLabels(table, energyRow);
    table.set(balanceHeader, 0, organsTableTr(QT_TRANSLATE_NOOP("DataFile", "System")));
    table.set(balanceHeader, 1, organsTableTr(QT_TRANSLATE_NOOP("DataFile", "Organ")));
    table.set(balanceHeader, 2, organsTableTr(QT_TRANSLATE_NOOP("DataFile", "Balance")));
    rows.writeLabels(table, balanceRow);
    for (int j = 0; j < list.size(); ++j) {
        writeAligned(list.at(j)->organsParams(), rows, table, energyRow, j + 2, true);
        writeAligned(list.at(j)->organsParams(), rows, table, balanceRow, j + 2, false);
    }
}
