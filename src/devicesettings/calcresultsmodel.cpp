/*
 * Keeps a table of measured images and works out moving statistics over it for a view and for
 * export. Rows are appended with three given values and zeros elsewhere; a separate calculation
 * pass then fills the other fields of the rows that have enough predecessors. Display and export
 * both read the computed fields through one index-to-field mapping, so the two agree on column
 * order. Rows appended after a calculation show zeros until it is run again.
 */
#include "calcresultsmodel.h"

#include "baseoutfile.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int ShortWindow = 10;
constexpr int LongWindow = 20;
// Means closer to zero than this are not divided by; each percent helper below has its own
// substitute result for that case.
constexpr double NearZeroMean = 0.00001;

// The computed fields in column (and export) order, after the three given ones.
double computedField(const ResultItem &item, int index)
{
    switch (index) {
    case 0:
        return item.midArea20;
    case 1:
        return item.midIntensity20;
    case 2:
        return item.midArea10;
    case 3:
        return item.midIntensity10;
    case 4:
        return item.diffArea;
    case 5:
        return item.diffIntensity;
    case 6:
        return item.stDevArea;
    case 7:
        return item.stDevIntensity;
    case 8:
        return item.stDevAreaPercent;
    case 9:
        return item.stDevIntensityPercent;
    default:
        return 0.0;
    }
}

// Must equal the number of cases above and the number of headers after the first three, or
// exported values and headings no longer line up.
constexpr int ComputedFieldCount = 10;

// Range of a window as a percentage of its mean: values from 90 to 110 around a mean of 100 give
// 20. A near-zero mean gives 100, even if all the values are equal.
double spreadPercent(double largest, double smallest, double mean)
{
    return std::fabs(mean) < NearZeroMean ? 100.0 : (largest - smallest) * 100.0 / mean;
}

// Unlike the spread above, a near-zero mean gives 0 here, so a window of all zeros shows a 100
// percent spread but a 0 percent deviation.
double relativePercent(double deviation, double mean)
{
    return std::fabs(mean) > NearZeroMean ? deviation * 100.0 / mean : 0.0;
}

} // namespace

CalcResultsModel::CalcResultsModel(QObject *parent)
    : QAbstractTableModel(parent)
    , m_headers { QStringLiteral("Area"),
                  QStringLiteral("Intensity"),
                  QStringLiteral("Inner radius"),
                  QStringLiteral("Mid Area(20)"),
                  QStringLiteral("Mid Intensity(20)"),
                  QStringLiteral("Mid Area(10)"),
                  QStringLiteral("Mid Intensity(10)"),
                  QStringLiteral("Diff Area,%"),
                  QStringLiteral("Diff Intensity,%"),
                  QStringLiteral("St.Dev(Area)"),
                  QStringLiteral("St.Dev(Int)"),
                  QStringLiteral("St.Dev(Area)/Mid(Area),%"),
                  QStringLiteral("St.Dev(Int)/Mid(In),%") }
{
}

void CalcResultsModel::clear()
{
    // An empty table has no last row: the removal range would run from 0 to -1, which
    // beginRemoveRows does not accept.
    if (m_items.isEmpty())
        return;
    beginRemoveRows(QModelIndex(), 0, m_items.size() - 1);
    m_items.resize(0);
    endRemoveRows();
}

void CalcResultsModel::append(int area, double intensity, int innerRadius)
{
    beginInsertRows(QModelIndex(), m_items.size(), m_items.size());
    ResultItem item;
    item.area = area;
    item.intensity = intensity;
    item.innerRadius = innerRadius;
    m_items.append(item);
    endInsertRows();
}

// Recomputes every eligible row from the given values, so it can be repeated after further
// appends. Each window is summed afresh, which costs up to 20 steps a row but carries no rounding
// error from one row to the next.
void CalcResultsModel::calc()
{
    const int n = m_items.size();
    if (n == 0)
        return;
    // The 10-row statistics start at the eleventh row and the 20-row ones at the twenty-first: a
    // row's window then has earlier images before it, and the rows before keep 0.
    for (int j = ShortWindow; j < n; ++j) {
        double sumArea = 0.0;
        double sumIntensity = 0.0;
        // Seeding from the row itself is sound because it belongs to its own window.
        double minArea = m_items[j].area;
        double maxArea = minArea;
        double minIntensity = m_items[j].intensity;
        double maxIntensity = minIntensity;
        // The window includes row j: for j = 10 it covers indexes 1 to 10.
        for (int i = j - ShortWindow + 1; i <= j; ++i) {
            const double a = m_items[i].area;
            const double t = m_items[i].intensity;
            sumArea += a;
            sumIntensity += t;
            minArea = std::min(minArea, a);
            maxArea = std::max(maxArea, a);
            minIntensity = std::min(minIntensity, t);
            maxIntensity = std::max(maxIntensity, t);
        }
        ResultItem &item = m_items[j];
        item.midArea10 = sumArea / double(ShortWindow);
        item.midIntensity10 = sumIntensity / double(ShortWindow);
        item.diffArea = spreadPercent(maxArea, minArea, item.midArea10);
        item.diffIntensity = spreadPercent(maxIntensity, minIntensity, item.midIntensity10);
    }
    for (int j = LongWindow; j < n; ++j) {
        double sumArea = 0.0;
        double sumIntensity = 0.0;
        for (int i = j - LongWindow + 1; i <= j; ++i) {
            sumArea += m_items[i].area;
            sumIntensity += m_items[i].intensity;
        }
        ResultItem &item = m_items[j];
        item.midArea20 = sumArea / double(LongWindow);
        item.midIntensity20 = sumIntensity / double(LongWindow);
        double squaresArea = 0.0;
        double squaresIntensity = 0.0;
        // The deviations need the finished mean, hence a second pass over the same window.
        for (int i = j - LongWindow + 1; i <= j; ++i) {
            const double da = m_items[i].area - item.midArea20;
            const double dt = m_items[i].intensity - item.midIntensity20;
            squaresArea += da * da;
            squaresIntensity += dt * dt;
        }
        // Sample standard deviation, dividing by 19 rather than 20. Ten areas of 90 and ten of 110
        // have mean 100 and squares summing to 2000, so the result is about 10.26.
        item.stDevArea = std::sqrt(squaresArea / double(LongWindow - 1));
        item.stDevIntensity = std::sqrt(squaresIntensity / double(LongWindow - 1));
        item.stDevAreaPercent = relativePercent(item.stDevArea, item.midArea20);
        item.stDevIntensityPercent = relativePercent(item.stDevIntensity, item.midIntensity20);
    }
    // One signal covers all computed columns of all rows, including early rows that stayed at 0.
    // The return on an empty table keeps n - 1 a valid row here.
    emit dataChanged(index(0, FirstComputedColumn), index(n - 1, columnCount() - 1));
}

int CalcResultsModel::rowCount(const QModelIndex &parent) const
{
    // A flat table: the tester asks children of a cell, which must have none.
    return parent.isValid() ? 0 : m_items.size();
}

int CalcResultsModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_headers.size();
}

QVariant CalcResultsModel::data(const QModelIndex &index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= m_items.size()
        || index.column() >= m_headers.size())
        return QVariant();
    const ResultItem &item = m_items.at(index.row());
    switch (index.column()) {
    case 0:
        return item.area;
    case 1:
        // Fractional values go out as text with two decimals, while area and radius stay integers.
        return QString::number(item.intensity, 'f', 2);
    case 2:
        return item.innerRadius;
    default:
        return QString::number(computedField(item, index.column() - FirstComputedColumn), 'f', 2);
    }
}

QVariant CalcResultsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Vertical headers get no text, so a view shows no row numbers from this model.
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal || section < 0
        || section >= m_headers.size())
        return QVariant();
    return m_headers.at(section);
}

bool CalcResultsModel::removeRows(int row, int count, const QModelIndex &parent)
{
    // Nothing in the program removes single rows; a range outside the table is refused rather
    // than trusted.
    if (parent.isValid() || count < 1 || row < 0 || count > m_items.size() - row)
        return false;
    beginRemoveRows(QModelIndex(), row, row + count - 1);
    m_items.remove(row, count);
    endRemoveRows();
    return true;
}

void CalcResultsModel::exportData(QSharedPointer<BaseOutFile> &file) const
{
    if (file)
        exportData(*file);
}

void CalcResultsModel::exportData(BaseOutFile &file) const
{
    file << QStringLiteral("N");
    for (const QString &header : m_headers)
        file.incCol(1) << header;
    file.incRow(1);
    for (int row = 0; row < m_items.size(); ++row) {
        const ResultItem &item = m_items.at(row);
        file << row + 1;
        file.incCol(1) << int(item.area);
        file.incCol(1) << item.intensity;
        file.incCol(1) << int(item.innerRadius);
        // Fields are passed as doubles, without the two-decimal rounding used for display.
        for (int k = 0; k < ComputedFieldCount; ++k)
            file.incCol(1) << computedField(item, k);
        file.incRow(1);
    }
}
