// Finger and sector tables of DataFile and the per-finger figure query.

#include "datafile.h"
#include "datatable.h"
#include "fingerparams.h"
#include "fingerproperty.h"
#include "fingerpropertylist.h"
#include "fingersector.h"

#include <QCoreApplication>

namespace {

bool imagesMode()
{
    return DataFile::functionOption(QStringLiteral("scan"), QStringLiteral("one_finger_not_finger"), false);
}

double figure(const QObject *record, const QString &property)
{
    return record->property(property.toLatin1().constData()).toDouble();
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
    const QVector<FingerProperty *> &propertyList = FingerPropertyList::instance()->items();
    int c = 0;
    for (const DataFile *scan : list) {
        const bool oneFinger = scan->expType() == ExperimentTypes::ONEFINGER_SCAN;
        const QVector<FingerParam *> &fingers = scan->fingerParams(false)->fingers();
        int row = o;
        for (const FingerProperty *entry : propertyList) {
            const FingerProperty &property = *entry;
            if (!properties.isEmpty() && !properties.contains(property.propertyName()))
                continue;
            if (c == 0 || oneFinger) {
                table.set(row, c, columnWord);
                table.set(row, c + 1, QCoreApplication::translate("DataFile", "Sector"));
                table.set(row, c + 2, property.propertyDescription());
            }
            ++row;
            for (int i = 0; i < fingers.size(); ++i) {
                if (oneFinger)
                    createFingerTable(fingers.at(i), property, table, c, row, sectors, QString::number(i + 1),
                                      true);
                else
                    createFingerTable(fingers.at(i), property, table, c, row, sectors, QString(), c == 0);
            }
            ++row;
        }
        c += oneFinger ? 4 : 1;
    }
}

void DataFile::createFingerTable(const FingerParam *record, const FingerProperty &property, DataTable &table,
                                 int column, int &row, const QVector<int> &sectors, const QString &name,
                                 bool labels)
{
    const bool withLabels = labels || column == 0;
    if (withLabels)
        table.set(row, column, name.isEmpty() ? record->name() : name);
    if (sectors.isEmpty() || sectors.contains(-1)) {
        if (withLabels)
            table.set(row, column + 1, QCoreApplication::translate("Finger names", "Whole image"));
        table.set(row, column + 2, figure(record, property.propertyName()));
        ++row;
    }
    const QVector<FingerSector *> &list = imagesMode() ? record->statSectors() : record->sectors();
    for (int k = 0; k < list.size(); ++k) {
        if (!sectors.isEmpty() && !sectors.contains(k))
            continue;
        if (withLabels)
            table.set(row, column + 1, list.at(k)->name());
        table.set(row, column + 2, figure(list.at(k), property.propertyName()));
        ++row;
    }
}

QVariantList DataFile::getFingerStatValues(int sector, const QString &property) const
{
    QVariantList result;
    if (property.isEmpty())
        return result;
    const bool images = imagesMode();
    const QByteArray name = property.toLocal8Bit();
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
