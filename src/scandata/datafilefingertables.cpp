// Finger and sector tables of DataFile and the per-finger figure query.

#include "alignedrows.h"
#include "datafile.h"
#include "datatable.h"
#include "fingerparam.h"
#include "fingerparams.h"
#include "fingerproperty.h"
#include "fingerpropertylist.h"
#include "fingersector.h"

#include <QCoreApplication>
#include <QHash>

namespace {

bool imagesMode()
{
    return DataFile::functionOption(QStringLiteral("scan"), QStringLiteral("one_finger_not_finger"), false);
}

double figure(const QObject *record, const QString &property)
{
    return record->property(property.toLatin1().constData()).toDouble();
}

// One row of a finger's block: the whole image or one of the selected sectors.
struct FingerRow
{
    QString label;
    const QObject *record;
};

QVector<FingerRow> fingerRows(const FingerParam *record, const QVector<int> &sectors, bool images)
{
    QVector<FingerRow> rows;
    if (sectors.isEmpty() || sectors.contains(-1))
        rows.append({ QCoreApplication::translate("Finger names", "Whole image"), record });
    const QVector<FingerSector *> &list = images ? record->statSectors() : record->sectors();
    for (int k = 0; k < list.size(); ++k) {
        if (sectors.isEmpty() || sectors.contains(k))
            rows.append({ list.at(k)->name(), list.at(k) });
    }
    return rows;
}

QStringList fingerRowLabels(const QVector<FingerRow> &rows)
{
    QStringList labels;
    labels.reserve(rows.size());
    for (const FingerRow &row : rows)
        labels.append(row.label);
    return labels;
}

// The row groups of one scan's fingers: a name the scan repeats (records without a name) gets a
// group per repetition, so their values never share rows.
QStringList fingerGroups(const QVector<FingerParam *> &fingers)
{
    QHash<QString, int> seen;
    QStringList groups;
    for (const FingerParam *finger : fingers)
        groups.append(finger->name() + QChar(0x1f) + QString::number(seen[finger->name()]++));
    return groups;
}

// The rows of the run of ordinary scans that starts at position first of the list and ends before
// the next one-finger scan.
AlignedRows runRows(const DataFileList &list, int first, const QVector<int> &sectors, bool images)
{
    AlignedRows rows(false);
    for (int s = first; s < list.size() && list.at(s)->expType() != ExperimentTypes::ONEFINGER_SCAN; ++s) {
        const QVector<FingerParam *> &fingers = list.at(s)->fingerParams(false)->fingers();
        const QStringList groups = fingerGroups(fingers);
        for (int i = 0; i < fingers.size(); ++i)
            rows.add(groups.at(i), fingerRowLabels(fingerRows(fingers.at(i), sectors, images)));
    }
    return rows;
}

} // namespace

void DataFile::createFingersTable(const DataFileList &list, DataTable &table, bool title,
                                  const QVector<int> &sectors, const QStringList &properties)
{
    if (list.isEmpty())
        return;
    const bool images = imagesMode();
    const QString columnWord = images ? QCoreApplication::translate("DataFile", "Image")
                                      : QCoreApplication::translate("DataFile", "Finger");
    int o = 0;
    if (title && !images) {
        table.set(0, 0, QCoreApplication::translate("DataFile", "Fingers and sectors"));
        o = 1;
    }
    // Each scan's block has columns of its own. A run of ordinary scans shares one pair of label
    // columns and puts each scan's values in a column after them; its rows are placed by finger and
    // sector name, because a man's and a woman's sectors are named differently and a value must
    // never sit beside another sector's name. A one-finger scan labels its own four columns and
    // lists its images one after another. A one-finger scan after a run starts behind the run's
    // last value column and one empty column, as one-finger blocks are separated.
    const QVector<FingerProperty *> &propertyList = FingerPropertyList::instance()->items();
    int c = 0;
    int labelColumn = -1; // the label column of the current run of ordinary scans; -1 outside one
    AlignedRows rows(false);
    int blockRows = 0;
    for (int s = 0; s < list.size(); ++s) {
        const DataFile *scan = list.at(s);
        const bool oneFinger = scan->expType() == ExperimentTypes::ONEFINGER_SCAN;
        if (oneFinger && labelColumn >= 0) {
            c += 3;
            labelColumn = -1;
        } else if (!oneFinger && labelColumn < 0) {
            labelColumn = c;
            rows = runRows(list, s, sectors, images);
            blockRows = rows.count();
        }
        const QVector<FingerParam *> &fingers = scan->fingerParams(false)->fingers();
        const QStringList groups = oneFinger ? QStringList() : fingerGroups(fingers);
        int row = o;
        for (const FingerProperty *entry : propertyList) {
            const FingerProperty &property = *entry;
            if (!properties.isEmpty() && !properties.contains(property.propertyName()))
                continue;
            if (oneFinger || c == labelColumn) {
                table.set(row, c, columnWord);
                table.set(row, c + 1, QCoreApplication::translate("DataFile", "Sector"));
                table.set(row, c + 2, property.propertyDescription());
            }
            ++row;
            if (oneFinger) {
                for (int i = 0; i < fingers.size(); ++i)
                    createFingerTable(fingers.at(i), property, table, c, row, sectors, QString::number(i + 1),
                                      true);
                ++row;
                continue;
            }
            for (int i = 0; i < fingers.size(); ++i) {
                const QVector<FingerRow> own = fingerRows(fingers.at(i), sectors, images);
                if (own.isEmpty())
                    continue;
                const QVector<int> at = rows.entryRows(groups.at(i), fingerRowLabels(own));
                table.set(row + rows.groupRow(groups.at(i)), labelColumn, fingers.at(i)->name());
                // Every scan writes its labels: a later scan may have rows the first one lacks.
                for (int k = 0; k < own.size(); ++k) {
                    table.set(row + at.at(k), labelColumn + 1, own.at(k).label);
                    table.set(row + at.at(k), c + 2, figure(own.at(k).record, property.propertyName()));
                }
            }
            row += blockRows + 1;
        }
        c += oneFinger ? 4 : 1;
    }
}

void DataFile::createFingerTable(const FingerParam *record, const FingerProperty &property, DataTable &table,
                                 int column, int &row, const QVector<int> &sectors, const QString &name,
                                 bool labels)
{
    const bool withLabels = labels || column == 0;
    const QVector<FingerRow> rows = fingerRows(record, sectors, imagesMode());
    // A finger without selected rows has no row to carry its name; written anyway, the name would
    // land on the next finger's row or on the empty row after the block.
    if (withLabels && !rows.isEmpty())
        table.set(row, column, name.isEmpty() ? record->name() : name);
    for (const FingerRow &entry : rows) {
        if (withLabels)
            table.set(row, column + 1, entry.label);
        table.set(row, column + 2, figure(entry.record, property.propertyName()));
        ++row;
    }
}

QVariantList DataFile::getFingerStatValues(int sector, const QString &property) const
{
    QVariantList result;
    if (property.isEmpty())
        return result;
    const bool images = imagesMode();
    const QByteArray name = property.toLatin1();
    for (const FingerParam *finger : fingerParams(false)->fingers()) {
        if (sector == 0) {
            result.append(finger->property(name.constData()));
            continue;
        }
        const QVector<FingerSector *> &list = images ? finger->statSectors() : finger->sectors();
        if (sector >= 1 && list.size() >= sector)
            result.append(list.at(sector - 1)->property(name.constData()));
        else
            result.append(0.0);
    }
    return result;
}
