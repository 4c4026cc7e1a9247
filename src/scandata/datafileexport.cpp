// Table exports of DataFile: the header block that names each scan, the stacking of the section
// tables, and the stress-test exports.

#include "analysisparams.h"
#include "baseoutfile.h"
#include "datafile.h"
#include "datatable.h"
#include "fingerparams.h"
#include "outsidetext.h"
#include "utils.h"

#include <QCoreApplication>

namespace {

// Writes scans to an output file, mostly by filling one DataTable and streaming it in a single
// step. The full and the one-finger export begin with three header rows per scan and put section
// tables below them. Each section is built from its own row and column 0 and moved into place on
// appending, so header and section columns must agree or a value would stand under another scan's
// name. The stress-test exports have no header block; the one for a single scan writes cell by
// cell at the file's current position. A null output file ends each export before it writes.
QString exportTr(const char *text, const char *context = "DataFile")
{
    return QCoreApplication::translate(context, text);
}

} // namespace

// Scan j goes to column firstColumn + columnStep * j. The full export passes 2 and 1, so scans
// stand in columns 2, 3, 4; the one-finger export passes 2 and 4, so they stand in 2, 6, 10, above
// the value column of each four-column finger block.
void DataFile::writeHeaderBlock(const DataFileList &list, DataTable &table, int firstColumn, int columnStep)
{
    for (int j = 0; j < list.size(); ++j) {
        const DataFile *scan = list.at(j);
        const int c = firstColumn + columnStep * j;
        table.set(0, c, scan->created().toLocalTime().toString(QStringLiteral("yyyy-MM-dd hh:mm")));
        table.set(1, c,
                  QStringLiteral("%1 (%2) %3")
                      .arg(scan->userName(), scan->userSex() != 0 ? QStringLiteral("F") : QStringLiteral("M"),
                           scan->userBirthday().toString(QStringLiteral("yyyy-MM-dd"))));
        table.set(2, c, noteToPlainText(scan->comments()).remove(QLatin1Char('\n')));
    }
}

void DataFile::exportFullScan(QSharedPointer<BaseOutFile> out, DataFileList datalist, bool parameters,
                              bool lifestyle, bool chakras, QString chakrasName, bool centers, bool doshas,
                              bool organs, bool fingers, bool yinYang, bool vertebrae, bool teeth,
                              bool enneagram) const
{
    if (!out)
        return;
    DataTable table(0, 0);
    writeHeaderBlock(datalist, table, 2, 1);

    // The added row sets the section off from what is above it. The offset moves it right: a
    // section with one label column takes 1, so scan j's value goes from column j + 1 to j + 2 and
    // meets its header; a section with two label columns has it there already and takes 0.
    auto stack = [&table](const DataTable &section, int offset) {
        table.appendRow();
        table.append(section, offset);
    };
    if (parameters) {
        DataTable section;
        createParamsTable(datalist, section, true);
        stack(section, 1);
    }
    if (lifestyle) {
        DataTable section;
        createLifestyleTable(datalist, section, true);
        stack(section, 1);
    }
    if (chakras) {
        DataTable section;
        createChakraTable(datalist, section, true, chakrasName, centers);
        stack(section, 1);
    }
    if (doshas) {
        DataTable section;
        createDoshasTable(datalist, section, true);
        stack(section, 1);
    }
    if (vertebrae) {
        DataTable section;
        createVertebraeTable(datalist, section, true);
        stack(section, 1);
    }
    if (teeth) {
        DataTable section;
        createTeethTable(datalist, section, true);
        stack(section, 1);
    }
    if (enneagram) {
        DataTable section;
        createEnneagramTable(datalist, section, true);
        stack(section, 1);
    }
    if (yinYang) {
        DataTable section;
        createYinYangTable(datalist, section, true);
        stack(section, 1);
    }
    if (organs) {
        DataTable section;
        createOrgansTable(datalist, section, true);
        stack(section, 0);
    }
    if (fingers) {
        DataTable section;
        createFingersTable(datalist, section, true);
        stack(section, 0);
    }
    *out << table;
}

// An empty sector list selects every row; otherwise -1 picks the whole image and k the sector at
// position k, counted from 0. An empty parameter list selects every property.
void DataFile::exportOneFinger(QSharedPointer<BaseOutFile> out, DataFileList datalist, QVector<int> sectors,
                               QStringList parameters) const
{
    if (!out)
        return;
    DataTable table(0, 0);
    writeHeaderBlock(datalist, table, 2, 4);
    DataTable section;
    createFingersTable(datalist, section, true, sectors, parameters);
    table.appendRow();
    table.append(section, 0);
    *out << table;
}

void DataFile::exportStressTest(QSharedPointer<BaseOutFile> out, DataFileList datalist) const
{
    if (!out)
        return;
    DataTable table(0, 0);
    table.set(0, 0, exportTr(QT_TRANSLATE_NOOP("DataFile", "Parameters")));
    table.set(2, 0, exportTr(QT_TRANSLATE_NOOP("AnalysisParams", "Stress"), "AnalysisParams"));
    table.set(3, 0, exportTr(QT_TRANSLATE_NOOP("AnalysisParams", "Energy"), "AnalysisParams"));
    for (int j = 0; j < datalist.size(); ++j) {
        const DataFile *scan = datalist.at(j);
        const AnalysisParams *analysis = scan->analysisParams(false);
        // A scan without loaded analysis is skipped but keeps its column, so column j + 1 stays
        // tied to position j of the list.
        if (!analysis->loaded())
            continue;
        table.set(0, j + 1, scan->defaultSaveFileName());
        table.set(2, j + 1, analysis->stress());
        table.set(3, j + 1, analysis->energy());
    }
    *out << table;
}

void DataFile::exportSingleStressTest(QSharedPointer<BaseOutFile> &out) const
{
    const FingerParams *fingers = fingerParams(false);
    if (!out || !fingers->loaded())
        return;
    const QVector<FingerParam *> &list = fingers->fingers();
    // Left and right are decided by position alone: record 0 is left, record 1 is right. value()
    // yields null past the end of the list, so with a single record the right-hand figures come
    // out as 0.
    const FingerParam *left = list.value(0);
    const FingerParam *right = list.value(1);
    *out << exportTr(QT_TRANSLATE_NOOP("DataFile", "Energy L"));
    out->incCol(1) << exportTr(QT_TRANSLATE_NOOP("DataFile", "Energy R"));
    out->incCol(1) << exportTr(QT_TRANSLATE_NOOP("DataFile", "Form factor L"));
    out->incCol(1) << exportTr(QT_TRANSLATE_NOOP("DataFile", "Form factor R"));
    out->incCol(1) << exportTr(QT_TRANSLATE_NOOP("AnalysisParams", "Stress"), "AnalysisParams");
    out->incRow(1);
    *out << (left ? left->energy() : 0.0);
    out->incCol(1) << (right ? right->energy() : 0.0);
    out->incCol(1) << (left ? left->outerFormCoeff() : 0.0);
    out->incCol(1) << (right ? right->outerFormCoeff() : 0.0);
    out->incCol(1) << analysisParams(false)->stress();
    out->incRow(1);
}
