// Result tables of DataFile: one column per scan, row labels in column 0.
//
// Lists whose items differ between scans (a man's and a woman's organs, vertebrae, teeth) are laid
// out on the union of their names, so every value lands on the row of its own label.

#include "alignedrows.h"
#include "analysisparams.h"
#include "auraparams.h"
#include "chakrainformation.h"
#include "chakraparams.h"
#include "datafile.h"
#include "datatable.h"
#include "enneagramparams.h"
#include "fingerparams.h"
#include "lifestyleparams.h"
#include "organsparams.h"

#include <QCoreApplication>

#include <cmath>

namespace {

// Fills one result table per topic from a list of scans. Each builder lets titledTable() take row
// 0 if a title is wanted and counts its rows from the offset that returns. Topics with fixed items
// write to fixed row numbers. Teeth, meridians and the vertebrae of several scans go through
// AlignedRows: names are collected from the whole list before a value is placed, since a later
// scan can still add rows. Scan j keeps column j + 1 even when an earlier scan has nothing loaded,
// so columns stay in step with the list.
QString tablesTr(const char *text, const char *context = "DataFile")
{
    return QCoreApplication::translate(context, text);
}

// The first value's share of the sum in percent; 100 when the sum is (almost) zero.
double getPercent(double value, double other)
{
    // For 30 and 10 the share is 75, and 25 with the arguments swapped. The threshold keeps a zero
    // sum out of the division and also catches negative sums.
    const double sum = value + other;
    if (sum <= 0.000001)
        return 100;
    return value * 100.0 / sum;
}

// Compares with a relative tolerance, so a 4 that carries rounding error still matches.
// createParamsTable() shows a matching figure as a dash.
bool equalsFour(double value)
{
    return qFuzzyCompare(value, 4.0);
}

// Order and length follow the input, so the row that entryRows() gives at position i belongs to
// system i.
QStringList systemNames(const QVector<System *> &systems)
{
    QStringList names;
    names.reserve(systems.size());
    for (const System *system : systems)
        names.append(system->name());
    return names;
}

// The label is both the text shown and the key that decides the row. With the index in it, teeth
// of equal name but different index keep separate rows: index 3 and name "A" give "#3 A".
QString toothLabel(const Tooth *tooth)
{
    return QStringLiteral("#%1 %2").arg(tooth->index()).arg(tooth->name());
}

// Writes the table's title into its first row when asked for; the row after it.
int titledTable(DataTable &table, bool title, const QString &text)
{
    // Without a title nothing is written and the offset is 0, so the caller's first heading moves
    // up into row 0.
    if (!title)
        return 0;
    table.set(0, 0, text);
    return 1;
}

// A heading row: "Name" over the labels, the values' heading over the first scan's column.
void nameHeading(DataTable &table, int row, const QString &valueHeading)
{
    table.set(row, 0, tablesTr(QT_TRANSLATE_NOOP("DataFile", "Name")));
    table.set(row, 1, valueHeading);
}

} // namespace

// Rows sit at fixed distances from o: analysis at 0 to 5, finger means at 9 and 10, the energy
// field at 12 to 23. A group without loaded data leaves its rows blank instead of closing the gap,
// so the rows below it never shift.
void DataFile::createParamsTable(const DataFileList &list, DataTable &table, bool title)
{
    const int o = titledTable(table, title, tablesTr(QT_TRANSLATE_NOOP("DataFile", "Parameters")));
    // Labels are written with the first scan that has the data, not with scan 0, which may have
    // none. If no scan has it, the group stays unlabelled.
    bool analysisLabels = false;
    bool fingerLabels = false;
    for (int j = 0; j < list.size(); ++j) {
        const DataFile *scan = list.at(j);
        const int c = j + 1;
        const AnalysisParams *analysis = scan->analysisParams(false);
        if (analysis->loaded()) {
            if (!analysisLabels) {
                analysisLabels = true;
                table.set(o, 0, tablesTr(QT_TRANSLATE_NOOP("AnalysisParams", "Stress"), "AnalysisParams"));
                table.set(o + 1, 0,
                          tablesTr(QT_TRANSLATE_NOOP("AnalysisParams", "Energy"), "AnalysisParams"));
                table.set(o + 2, 0,
                          tablesTr(QT_TRANSLATE_NOOP("AnalysisParams", "Left energy domination"),
                                   "AnalysisParams"));
                table.set(o + 3, 0,
                          tablesTr(QT_TRANSLATE_NOOP("AnalysisParams", "Right energy domination"),
                                   "AnalysisParams"));
                table.set(o + 4, 0,
                          tablesTr(QT_TRANSLATE_NOOP("AnalysisParams", "Resilience"), "AnalysisParams"));
                table.set(o + 5, 0,
                          tablesTr(QT_TRANSLATE_NOOP("AnalysisParams", "Energy reserve"), "AnalysisParams"));
            }
            const QString dash = QStringLiteral("-");
            table.set(o, c, analysis->stress());
            table.set(o + 1, c, analysis->energy());
            const double left = analysis->leftBalanceEnergyDomination();
            const double right = analysis->rightBalanceEnergyDomination();
            // A text and a number have no common type for the conditional operator, so both
            // branches are wrapped in QVariant.
            table.set(o + 2, c, equalsFour(left) ? QVariant(dash) : QVariant(left));
            table.set(o + 3, c, equalsFour(right) ? QVariant(dash) : QVariant(right));
            table.set(o + 4, c,
                      analysis->resilience() == 0 ? QVariant(dash) : QVariant(analysis->resilience()));
            const double reserve = analysis->energyReserve();
            table.set(o + 5, c, equalsFour(reserve) ? QVariant(dash) : QVariant(reserve));
        }
        const FingerParams *fingers = scan->fingerParams(false);
        // The test for an empty list also protects the means below, which divide by the number of
        // fingers.
        if (fingers->loaded() && !fingers->fingers().isEmpty()) {
            if (!fingerLabels) {
                fingerLabels = true;
                table.set(o + 9, 0, tablesTr(QT_TRANSLATE_NOOP("FingerParam", "EC"), "FingerParam"));
                table.set(o + 10, 0, tablesTr(QT_TRANSLATE_NOOP("FingerParam", "FC"), "FingerParam"));
            }
            double entropy = 0;
            double form = 0;
            for (const FingerParam *finger : fingers->fingers()) {
                entropy += finger->coeffEntropy();
                form += finger->outerFormCoeff();
            }
            const int n = fingers->fingers().size();
            table.set(o + 9, c, entropy / n);
            table.set(o + 10, c, form / n);
        }
    }
    // Unlike the two groups above, these labels are written even when no scan has aura data or the
    // list is empty.
    table.set(o + 12, 0, tablesTr(QT_TRANSLATE_NOOP("DataFile", "Energy field")));
    table.set(o + 13, 0, tablesTr(QT_TRANSLATE_NOOP("DataFile", "Left")));
    table.set(o + 14, 0, tablesTr(QT_TRANSLATE_NOOP("DataFile", "Area")));
    table.set(o + 15, 0, tablesTr(QT_TRANSLATE_NOOP("DataFile", "Energy")));
    table.set(o + 17, 0, tablesTr(QT_TRANSLATE_NOOP("DataFile", "Front")));
    table.set(o + 18, 0, tablesTr(QT_TRANSLATE_NOOP("DataFile", "Area")));
    table.set(o + 19, 0, tablesTr(QT_TRANSLATE_NOOP("DataFile", "Energy")));
    table.set(o + 21, 0, tablesTr(QT_TRANSLATE_NOOP("DataFile", "Right")));
    table.set(o + 22, 0, tablesTr(QT_TRANSLATE_NOOP("DataFile", "Area")));
    table.set(o + 23, 0, tablesTr(QT_TRANSLATE_NOOP("DataFile", "Energy")));
    for (int j = 0; j < list.size(); ++j) {
        const AuraParams *aura = list.at(j)->auraParams(false);
        if (!aura->loaded())
            continue;
        const int c = j + 1;
        table.set(o + 14, c, aura->left()->area());
        table.set(o + 15, c, aura->left()->energy());
        table.set(o + 18, c, aura->front()->area());
        table.set(o + 19, c, aura->front()->energy());
        table.set(o + 22, c, aura->right()->area());
        table.set(o + 23, c, aura->right()->energy());
    }
}

void DataFile::createLifestyleTable(const DataFileList &list, DataTable &table, bool title)
{
    const int o = titledTable(table, title, tablesTr(QT_TRANSLATE_NOOP("DataFile", "Lifestyle")));
    nameHeading(table, o, QStringLiteral("%"));
    // The position in this array is the index passed to value(), so the order must match
    // LifestyleParams. A Count larger than the list would leave null pointers at the end, a
    // smaller one would not compile. The array holds source texts, and translation happens when
    // the table is built, so it follows the language set at that time.
    static const char *const labels[LifestyleParams::Count] = {
        QT_TRANSLATE_NOOP("LifestyleParams", "Physical activity"),
        QT_TRANSLATE_NOOP("LifestyleParams", "Nutrition"),
        QT_TRANSLATE_NOOP("LifestyleParams", "Environment"),
        QT_TRANSLATE_NOOP("LifestyleParams", "Psychology"),
        QT_TRANSLATE_NOOP("LifestyleParams", "Regime of the day"),
        QT_TRANSLATE_NOOP("LifestyleParams", "Hormonal activity"),
    };
    for (int j = 0; j < list.size(); ++j) {
        const LifestyleParams *lifestyle = list.at(j)->lifestyleParams();
        for (int i = 0; i < LifestyleParams::Count; ++i) {
            // Lifestyle has no loaded() test that could skip a scan, so scan 0 is sure to write
            // the labels.
            if (j == 0)
                table.set(o + 1 + i, 0, tablesTr(labels[i], "LifestyleParams"));
            table.set(o + 1 + i, j + 1, lifestyle->value(i));
        }
    }
}

// Three blocks of a heading and up to seven rows start nine rows apart, which leaves one empty row
// between them. Without a title, energy takes rows 0 to 7, alignment 9 to 16, asymmetry 18 to 25,
// and the overall alignment stands in row 27.
void DataFile::createChakraTable(const DataFileList &list, DataTable &table, bool title,
                                 const QString &titleText, bool centers)
{
    const int o = titledTable(table, title, titleText);
    bool labels = false;
    for (int j = 0; j < list.size(); ++j) {
        const ChakraParams *chakras = list.at(j)->chakraParams(false);
        if (!chakras->loaded())
            continue;
        if (!labels) {
            labels = true;
            const QVector<ChakraInfo *> &info = ChakraInformation::instance()->items();
            // The limit of seven is what the spacing allows: an eighth name would fill the empty
            // row, and a ninth would hit the next heading.
            for (int g = 0; g < 7 && g < info.size(); ++g) {
                const QString name = centers ? info.at(g)->nameCenter() : info.at(g)->name();
                table.set(o + 1 + g, 0, name);
                table.set(o + 10 + g, 0, name);
                table.set(o + 19 + g, 0, name);
            }
            nameHeading(table, o, tablesTr(QT_TRANSLATE_NOOP("ChakraParam", "Energy"), "ChakraParam"));
            nameHeading(table, o + 9, tablesTr(QT_TRANSLATE_NOOP("ChakraParam", "Alignment"), "ChakraParam"));
            nameHeading(table, o + 18,
                        tablesTr(QT_TRANSLATE_NOOP("ChakraParam", "Asymmetry"), "ChakraParam"));
            table.set(o + 27, 0, tablesTr(QT_TRANSLATE_NOOP("ChakraParams", "Alignment"), "ChakraParams"));
        }
        const int c = j + 1;
        const QVector<ChakraParam *> &entries = chakras->chakras();
        for (int g = 0; g < 7 && g < entries.size(); ++g) {
            const ChakraParam *chakra = entries.at(g);
            table.set(o + 1 + g, c, chakra->value());
            // The alignment takes its sign from the asymmetry: align 12 with asymmetry -3 is shown
            // as -12, while an asymmetry of 0 or more leaves 12 as it is.
            table.set(o + 10 + g, c, chakra->asymmetry() < 0 ? -chakra->align() : chakra->align());
            table.set(o + 19 + g, c, chakra->asymmetry());
        }
        table.set(o + 27, c, chakras->midAlign());
    }
}

void DataFile::createDoshasTable(const DataFileList &list, DataTable &table, bool title)
{
    const int o = titledTable(table, title, tablesTr(QT_TRANSLATE_NOOP("DataFile", "Doshas")));
    nameHeading(table, o, tablesTr(QT_TRANSLATE_NOOP("DataFile", "Energy deviation")));
    nameHeading(table, o + 5, tablesTr(QT_TRANSLATE_NOOP("DataFile", "Deviation")));
    for (int j = 0; j < list.size(); ++j) {
        const QVector<Dosha *> &doshas = list.at(j)->organsParams()->doshas();
        // Four rows fit between the headings: a fifth dosha would be written to o + 5, over the
        // "Deviation" heading. Rows go by position, not by name, and each scan rewrites the
        // labels, so the scans must list their doshas in the same order.
        for (int k = 0; k < doshas.size() && k < 4; ++k) {
            table.set(o + 1 + k, 0, doshas.at(k)->name());
            table.set(o + 6 + k, 0, doshas.at(k)->name());
            table.set(o + 1 + k, j + 1, doshas.at(k)->value());
            table.set(o + 6 + k, j + 1, doshas.at(k)->dev());
        }
    }
}

void DataFile::createVertebraeTable(const DataFileList &list, DataTable &table, bool title)
{
    if (list.isEmpty())
        return;
    const int o = titledTable(table, title, tablesTr(QT_TRANSLATE_NOOP("DataFile", "Vertebrae")));
    // A single scan leaves column 2 free for its balance. With more scans that column belongs to
    // the second one, so balance moves to a block of its own below.
    if (list.size() == 1) {
        nameHeading(table, o, tablesTr(QT_TRANSLATE_NOOP("DataFile", "Energy")));
        table.set(o, 2, tablesTr(QT_TRANSLATE_NOOP("DataFile", "Balance")));
        const QVector<System *> &vertebras = list.first()->organsParams()->vertebras();
        for (int k = 0; k < vertebras.size(); ++k) {
            table.set(o + 1 + k, 0, vertebras.at(k)->name());
            table.set(o + 1 + k, 1, vertebras.at(k)->value());
            table.set(o + 1 + k, 2, vertebras.at(k)->balance());
        }
        return;
    }
    // Vertebrae have no grouping, so the empty name serves as the one group; the lookups below
    // must use the same name.
    AlignedRows rows(false);
    for (const DataFile *scan : list)
        rows.add(QString(), systemNames(scan->organsParams()->vertebras()));
    const int v = rows.count();
    nameHeading(table, o, tablesTr(QT_TRANSLATE_NOOP("DataFile", "Energy")));
    // One empty row parts the blocks. With o = 1 and v = 3, energy has its heading in row 1 and
    // values in rows 2 to 4, row 5 stays empty, the balance heading is row 6 and its values start
    // at row 7.
    nameHeading(table, o + v + 2, tablesTr(QT_TRANSLATE_NOOP("DataFile", "Balance")));
    const QStringList labels = rows.entries(QString());
    for (int k = 0; k < v; ++k) {
        table.set(o + 1 + k, 0, labels.at(k));
        table.set(o + v + 3 + k, 0, labels.at(k));
    }
    for (int j = 0; j < list.size(); ++j) {
        const QVector<System *> &vertebras = list.at(j)->organsParams()->vertebras();
        // Turns the scan's own positions into rows of the union. If a scan's two vertebrae get
        // rows 0 and 2, row 1 keeps its label and stays blank in that scan's column.
        const QVector<int> at = rows.entryRows(QString(), systemNames(vertebras));
        for (int i = 0; i < vertebras.size(); ++i) {
            table.set(o + 1 + at.at(i), j + 1, vertebras.at(i)->value());
            table.set(o + v + 3 + at.at(i), j + 1, vertebras.at(i)->balance());
        }
    }
}

void DataFile::createTeethTable(const DataFileList &list, DataTable &table, bool title)
{
    const int o = titledTable(table, title, tablesTr(QT_TRANSLATE_NOOP("DataFile", "Teeth")));
    nameHeading(table, o, tablesTr(QT_TRANSLATE_NOOP("DataFile", "Energy")));
    AlignedRows rows(false);
    // Keeps each scan's labels from the first pass, so the second looks up and writes exactly the
    // strings that were added. Entry i of a scan's list belongs to tooth i.
    QVector<QStringList> labels;
    for (const DataFile *scan : list) {
        QStringList own;
        for (const Tooth *tooth : scan->organsParams()->teeths())
            own.append(toothLabel(tooth));
        rows.add(QString(), own);
        labels.append(own);
    }
    for (int j = 0; j < list.size(); ++j) {
        const QVector<Tooth *> &teeth = list.at(j)->organsParams()->teeths();
        const QVector<int> at = rows.entryRows(QString(), labels.at(j));
        for (int i = 0; i < teeth.size(); ++i) {
            // Each scan writes the labels of its own teeth, so a tooth that first appears in a
            // later scan is labelled too; a shared tooth gets the same text again.
            table.set(o + 1 + at.at(i), 0, labels.at(j).at(i));
            table.set(o + 1 + at.at(i), j + 1, teeth.at(i)->value());
        }
    }
}

void DataFile::createEnneagramTable(const DataFileList &list, DataTable &table, bool title)
{
    const int o = titledTable(table, title, tablesTr(QT_TRANSLATE_NOOP("DataFile", "Enneagram")));
    nameHeading(table, o, QStringLiteral("%"));
    // The loyalist and challenger values are not part of this table.
    static const struct
    {
        const char *label;
        // Position passed to value(), kept apart from the table row because positions are left
        // out: "Enthusiast" has index 6 but stands in the sixth row, at o + 6.
        int index;
    } rows[] = {
        { QT_TRANSLATE_NOOP("EnneagramParams", "Reformer"), 0 },
        { QT_TRANSLATE_NOOP("EnneagramParams", "Helper"), 1 },
        { QT_TRANSLATE_NOOP("EnneagramParams", "Archiever"), 2 },
        { QT_TRANSLATE_NOOP("EnneagramParams", "Individualist"), 3 },
        { QT_TRANSLATE_NOOP("EnneagramParams", "Investigator"), 4 },
        { QT_TRANSLATE_NOOP("EnneagramParams", "Enthusiast"), 6 },
        { QT_TRANSLATE_NOOP("EnneagramParams", "Peacemaker"), 8 },
    };
    for (int j = 0; j < list.size(); ++j) {
        const EnneagramParams *enneagram = list.at(j)->enneagramParams();
        // The bound is the length of rows and has to change with it.
        for (int r = 0; r < 7; ++r) {
            if (j == 0)
                table.set(o + 1 + r, 0, tablesTr(rows[r].label, "EnneagramParams"));
            table.set(o + 1 + r, j + 1, enneagram->value(rows[r].index));
        }
    }
}

void DataFile::createYinYangTable(const DataFileList &list, DataTable &table, bool title)
{
    const int o = titledTable(table, title, tablesTr(QT_TRANSLATE_NOOP("DataFile", "Yin Yang")));
    nameHeading(table, o, tablesTr(QT_TRANSLATE_NOOP("DataFile", "Energy")));
    AlignedRows rows(false);
    for (const DataFile *scan : list)
        rows.add(QString(), systemNames(scan->organsParams()->meridians()));
    for (int j = 0; j < list.size(); ++j) {
        if (j == 0) {
            table.set(o + 1, 0, tablesTr(QT_TRANSLATE_NOOP("DataFile", "Yin")));
            table.set(o + 2, 0, tablesTr(QT_TRANSLATE_NOOP("DataFile", "Yang")));
        }
        const QVector<System *> &meridians = list.at(j)->organsParams()->meridians();
        // The first half of the scan's meridian list counts as yin, the rest as yang; with an odd
        // number such as 7, half is 3 and the middle one goes to yang. The split uses the scan's
        // own position k, not the aligned row, so it doesn't depend on what other scans contain.
        const int half = meridians.size() / 2;
        double yin = 0;
        double yang = 0;
        const QVector<int> at = rows.entryRows(QString(), systemNames(meridians));
        for (int k = 0; k < meridians.size(); ++k) {
            const int row = at.at(k);
            table.set(o + 3 + row, 0, meridians.at(k)->name());
            table.set(o + 3 + row, j + 1, meridians.at(k)->value());
            (k < half ? yin : yang) += meridians.at(k)->value();
        }
        table.set(o + 1, j + 1, getPercent(yin, yang));
        table.set(o + 2, j + 1, getPercent(yang, yin));
    }
    // Read after the energy values are in, because the balance block starts below whatever they
    // filled; writing it earlier would overlap them. If the last meridian is in row 7, r is 8 and
    // stays empty, the heading goes to row 9 and the balances start at row 10. The same aligned
    // rows are used again, so both blocks list the meridians in the same order.
    const int r = table.rowCount();
    nameHeading(table, r + 1, tablesTr(QT_TRANSLATE_NOOP("DataFile", "Balance")));
    for (int j = 0; j < list.size(); ++j) {
        const QVector<System *> &meridians = list.at(j)->organsParams()->meridians();
        const QVector<int> at = rows.entryRows(QString(), systemNames(meridians));
        for (int k = 0; k < meridians.size(); ++k) {
            table.set(r + 2 + at.at(k), 0, meridians.at(k)->name());
            table.set(r + 2 + at.at(k), j + 1, meridians.at(k)->balance());
        }
    }
}
