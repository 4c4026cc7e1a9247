// The statistics printout of MonStatwindow: a page per plot (chart of the intervals, their figures
// and their significance against the stretch before), the activity page, and the export table
// collected while painting.

#include "monstatwindow.h"

#include "csvfile.h"
#include "dialogseam.h"
#include "excelfile.h"
#include "lineplotwidget.h"
#include "multiplotwidget.h"
#include "outsidetext.h"
#include "programcolors.h"
#include "qplothistogram.h"
#include "qplotnumericaxis.h"
#include "qplotsymbolicaxis.h"
#include "qplotwidget.h"
#include "utils.h"
#include "utilsgui.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPrinter>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

namespace {

// paintOneDataset compares these with a plot's save name: the first kind is left out of the
// printout, the second is printed with deviations calculated from plot 0 instead of means of its
// own series.
const QString PrintoutMidsName = QStringLiteral("plotmids");
const QString PrintoutDevName = QStringLiteral("plotdev");

// The rectangle starts at 0,0 because a painter on a QPrinter has its origin at the corner of the
// printable area by default. Keeping the page margins as an offset here would count them twice.
QRect printableArea(QPrinter *printer)
{
    const QRect page = printer->pageLayout().paintRectPixels(printer->resolution());
    return QRect(0, 0, page.width(), page.height());
}

// The chart takes the upper half of the page; the grids start below it.
QRect chartArea(QPrinter *printer)
{
    const QRect page = printableArea(printer);
    return QRect(0, 0, page.width(), page.height() / 2);
}

QString printoutNumber(double value, int decimals)
{
    return QString::number(value, 'f', decimals);
}

QStringList intervalNumbers(int count)
{
    QStringList numbers;
    for (int k = 0; k < count; ++k)
        numbers.append(QString::number(k + 1));
    return numbers;
}

QString intervalCaption(const StatLblData &figure)
{
    return QStringLiteral("%1 (%2)").arg(figure.label, IntervalStatistics::durationText(figure.duration));
}

// Builds one bar per value over the interval numbers 1, 2, 3 and so on. The caller owns the
// returned chart and has to delete it. A null colorOf passes an invalid QColor with each bar, so
// no colour is chosen here.
QPlotWidget *printoutChart(const QString &title, const QString &yLabel, const QVector<double> &values,
                           QColor (*colorOf)(double))
{
    auto *chart = new QPlotWidget(title);
    chart->showLegend(false);
    auto *x = new QPlotSymbolicAxis(QString(), intervalNumbers(values.size()));
    x->showGridLines(true);
    x->showLabels(true);
    // These limits stay in force for an empty list, where minmax_element would return end
    // iterators that must not be dereferenced.
    double lo = 0;
    double hi = 1;
    if (!values.isEmpty()) {
        const auto range = std::minmax_element(values.cbegin(), values.cend());
        lo = normalizeValue(*range.first, false, 10);
        hi = normalizeValue(*range.second, true, 10);
    }
    // One interval, or equal values, would leave the value axis without a range.
    if (!std::isfinite(lo) || !std::isfinite(hi)) {
        lo = 0;
        hi = 1;
    }
    // Equal limits are widened by one: if both come out as 5, the axis runs from 5 to 6.
    if (hi <= lo)
        hi = lo + 1;
    auto *y = new QPlotNumericAxis(yLabel, lo, hi, 11, 0, 2, false);
    y->showGridLines(true);
    y->showLabels(true);
    chart->setXAxis(x);
    chart->setYAxis(y);
    auto *bars = new QPlotHistogram(title, QPen(Qt::black), QBrush(ProgramColors::PRed.darker(200)));
    bars->setMinimalProportion(2);
    bars->showValues(false);
    for (double v : values)
        bars->addPoint(v, colorOf ? colorOf(v) : QColor());
    chart->addPlot(bars);
    chart->fullUpdate();
    return chart;
}

// The save and restore pair confines the clip rectangle to the chart. Without it the name and the
// grids drawn below the chart would be cut off.
void paintChart(QPainter &painter, QPlotWidget *chart, const QRect &area)
{
    painter.save();
    painter.setClipRect(area);
    chart->setFontSize(12);
    chart->fullUpdate();
    chart->paintTo(painter, area, false);
    painter.restore();
}

} // namespace

QPlotWidget *MonStatwindow::createPlot(const QString &title, const QString &yLabel,
                                       const QVector<StatLblData> &figures) const
{
    QVector<double> values;
    for (const StatLblData &figure : figures)
        values.append(figure.mean);
    return printoutChart(title, yLabel, values, nullptr);
}

QPlotWidget *MonStatwindow::createDevPlot(const QString &title, const QString &yLabel,
                                          const QVector<StatLblData> &figures,
                                          QColor (*colorOf)(double)) const
{
    QVector<double> values;
    for (const StatLblData &figure : figures)
        values.append(figure.deviation);
    return printoutChart(title, yLabel, values, colorOf);
}

// Draws a table from cells stored row by row, column after column, moving columns that no longer
// fit to a block below or to a new page. The colours use the same index as the cells and may be
// fewer; cells without one get black text and no fill. On return `drawn` bounds what was painted
// on the current page, which callers use to place the next item.
void MonStatwindow::paintGrid(QPainter &painter, QPrinter *printer, QRect area, const QStringList &cells,
                              const QVector<TableColorData> &colors, const QColor &pen, int rows, int columns,
                              QRect &drawn)
{
    // A one-pixel rectangle at the starting corner gives the caller a usable bottom edge even when
    // there are no rows or columns to draw.
    drawn = QRect(area.topLeft(), QSize(1, 1));
    if (rows <= 0 || columns <= 0)
        return;
    const QFontMetrics metrics = painter.fontMetrics();
    const int fh = metrics.height();
    // With a font height of 16, a row is 20 high and the gap between blocks is 5, so a block of
    // three rows takes 3 * 20 + 5 = 65.
    const int rh = 5 * fh / 4;
    const int g = 5 * fh / 16;
    const int bh = rows * rh + g;
    // A cell list shorter than rows * columns is allowed: the remaining cells come out blank.
    const auto cellText = [&cells, columns](int r, int c) {
        const int i = r * columns + c;
        return i < cells.size() ? cells[i] : QString();
    };
    // Widths are measured over all rows before anything is painted, since the cells of a column
    // share one width and the wrapping below needs to know the next column's. The width of a "0"
    // is added as padding, so a widest text of 40 with a digit of 8 gives 48.
    QVector<int> widths(columns, 0);
    for (int c = 0; c < columns; ++c) {
        for (int r = 0; r < rows; ++r)
            widths[c] = std::max(widths[c], metrics.horizontalAdvance(cellText(r, c)));
        widths[c] += metrics.horizontalAdvance(QLatin1Char('0'));
    }
    int x = area.left();
    int top = area.top();
    int bottom = area.bottom();
    for (int c = 0; c < columns; ++c) {
        for (int r = 0; r < rows; ++r) {
            const QRect cell(x, top + r * rh, widths[c], rh);
            const int i = r * columns + c;
            QColor textColor(Qt::black);
            if (i < colors.size()) {
                if (colors[i].background.isValid())
                    painter.fillRect(cell, colors[i].background);
                if (colors[i].text.isValid())
                    textColor = colors[i].text;
            }
            painter.setPen(pen);
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(cell);
            painter.setPen(textColor);
            painter.drawText(cell, Qt::AlignCenter, cellText(r, c));
            drawn = drawn.united(cell);
        }
        x += widths[c];
        // Looking ahead to the next column moves it as a whole instead of splitting it at the
        // edge. With the right edge at 799, x at 760 and a next width of 48, 808 is past the edge
        // and the column wraps.
        const int next = c + 1 < columns ? widths[c + 1] : 0;
        if (x + next > area.right()) {
            // Room is needed for the block just drawn and one more below it. With a block height
            // of 65, top at 400 and bottom at 600, 400 + 130 is below 600, so the next block
            // starts at 465.
            if (top + 2 * bh < bottom) {
                top += bh;
                x = area.left();
            } else {
                if (printer)
                    printer->newPage();
                // What was drawn so far lies on the previous page, so the bounds start again. The
                // caller then continues below the part on the new page, and the following blocks
                // may use the full page height instead of the area passed in.
                drawn = QRect(0, 0, 1, 1);
                x = 0;
                top = 0;
                bottom = printer ? printableArea(printer).height() : bottom;
            }
        }
    }
}

// Prints one data set from the current page on and fills `table` alongside. Table rows 0 and 1 are
// headings and interval k goes to row k + 2. Columns 0 to 3 are shared by the plots; then each
// plot index j has three columns from 3 * j + 4 for value, t-test and U-test, so plot 1 uses 7, 8
// and 9. The caller starts the page for the data set, since pages are added here only between its
// parts.
void MonStatwindow::paintOneDataset(QPrinter *printer, QPainter &painter, int dataSet, DataTable &table,
                                    const QString &name) const
{
    table.clear();
    table.set(1, 0, tr("N"));
    table.set(1, 1, tr("Name"));
    table.set(1, 2, tr("Number of points"));
    table.set(1, 3, tr("Length"));

    const QFont baseFont = painter.font();
    QFont bodyFont = baseFont;
    bodyFont.setPointSize(12);
    QFont titleFont = baseFont;
    titleFont.setPointSize(14);
    const QRect page = printableArea(printer);
    const QRect chart = chartArea(printer);
    const QVector<TableColorData> noColors;
    const QString deviationTitle = tr("Deviation S");

    for (int j = 0; j < plots->plotCount(); ++j) {
        // A plot skipped here still counts in j, so its three table columns stay unused and the
        // later ones keep their places.
        const PlotInfo &info = plots->plotInfo(j);
        if (info.saveName == PrintoutMidsName)
            continue;
        const bool deviation = info.saveName == PrintoutDevName;
        // The deviation plot takes its figures from plot 0's samples and shows their deviation;
        // its own plot supplies just the axis label.
        const LinePlotWidget *source = deviation ? plots->plotInfo(0).plot : info.plot;
        const QVector<LinePlotValue> *series = source->getValuesArray(dataSet);
        const QVector<LinePlotValue> empty;
        const QVector<LinePlotValue> &values = series ? *series : empty;
        QVector<StatLblData> figures;
        calcStatData(values, figures, -1);
        if (j > 0)
            printer->newPage();

        painter.setFont(bodyFont);
        const int fh = painter.fontMetrics().height();
        const QString title = deviation ? deviationTitle : info.title;
        const QString yLabel = info.plot->getYAxisLabel();
        // The chart is a temporary widget that nothing else owns here, so it is deleted as soon as
        // it has been painted.
        std::unique_ptr<QPlotWidget> plot(deviation ? createDevPlot(deviationTitle, yLabel, figures, nullptr)
                                                    : createPlot(info.title, yLabel, figures));
        paintChart(painter, plot.get(), chart);
        plot.reset();
        painter.setPen(Qt::black);
        // Painted after the chart, which covers the same top strip of the page and could otherwise
        // hide the name.
        if (!name.isEmpty()) {
            painter.setFont(titleFont);
            painter.drawText(page, Qt::AlignHCenter | Qt::AlignTop, name);
            painter.setFont(bodyFont);
        }
        QRect area(QPoint(0, chart.bottom() + fh / 3), chart.size());

        table.set(0, 3 * j + 4, title);
        table.set(1, 3 * j + 4, QStringLiteral("%1, %2").arg(tr("Value"), yLabel));

        // The list is three rows of `count` cells: numbers, captions, values. With four intervals
        // these are indexes 0 to 3, 4 to 7 and 8 to 11, the order paintGrid reads them in.
        const int count = figures.size();
        QStringList cells = intervalNumbers(count);
        for (const StatLblData &figure : qAsConst(figures))
            cells.append(intervalCaption(figure));
        for (const StatLblData &figure : qAsConst(figures))
            cells.append(figure.valued ? printoutNumber(deviation ? figure.deviation : figure.mean, 2)
                                       : QStringLiteral("-"));
        QRect drawn;
        paintGrid(painter, printer, area, cells, noColors, Qt::black, 3, count, drawn);
        // If the grid ran onto a new page, `drawn` already refers to that page, so the
        // significance grid follows directly below the last block.
        area.moveTop(drawn.bottom() + fh / 3);

        // Number and duration are written with the first plot alone because their columns are
        // shared. Values go into the table as unrounded numbers, while the printed cells have two
        // decimals; an interval without a value gets a dash in both.
        for (int k = 0; k < count; ++k) {
            if (j == 0) {
                table.set(k + 2, 0, QString::number(k + 1));
                table.set(k + 2, 3, IntervalStatistics::durationText(figures[k].duration));
            }
            if (figures[k].valued)
                table.set(k + 2, 3 * j + 4, deviation ? figures[k].deviation : figures[k].mean);
            else
                table.set(k + 2, 3 * j + 4, QStringLiteral("-"));
        }

        // The tests compare the samples themselves, so the deviation plot, which borrows plot 0's
        // samples, has none of its own.
        if (!deviation) {
            QVector<StatTableData> tests;
            calcStatTableData(values, tests);
            if (!tests.isEmpty()) {
                // The empty first cell stands above the row titles, hence tests.size() + 1
                // columns. Two tests give three rows of three cells.
                QStringList header { QString() };
                QStringList tRow { tr("Student's t-test") };
                QStringList mwRow { tr("Mann-Whitney U-test") };
                for (const StatTableData &test : qAsConst(tests)) {
                    header.append(QStringLiteral("%1/%2 (%3)")
                                      .arg(test.endLabel, test.label)
                                      .arg(test.intervalValues.size()));
                    tRow.append(printoutNumber(test.tTest, 4));
                    mwRow.append(printoutNumber(test.mannWhitney, 4));
                }
                paintGrid(painter, printer, area, header + tRow + mwRow, noColors, Qt::black, 3,
                          tests.size() + 1, drawn);
                table.set(1, 3 * j + 5, tr("Student's t-test"));
                table.set(1, 3 * j + 6, tr("Mann-Whitney U-test"));
                for (int k = 0; k < tests.size(); ++k) {
                    table.set(k + 2, 1, QStringLiteral("%1/%2").arg(tests[k].endLabel, tests[k].label));
                    table.set(k + 2, 2, int(tests[k].intervalValues.size()));
                    table.set(k + 2, 3 * j + 5, printoutNumber(tests[k].tTest, 4));
                    table.set(k + 2, 3 * j + 6, printoutNumber(tests[k].mannWhitney, 4));
                }
            }
        }
        painter.setFont(baseFont);
    }

    // The activity level of the environment, from the first plot's series.
    if (plots->plotCount() == 0)
        return;
    const QVector<LinePlotValue> *first = plots->plotInfo(0).plot->getValuesArray(dataSet);
    if (!first)
        return;
    QVector<StatLblData> activity;
    calcStatData(*first, activity, IntervalStatistics::ActivityPoints);
    QVector<bool> hasValue;
    // Without a single valued interval the function returns before asking for a page, so no blank
    // activity page is left at the end.
    bool any = false;
    for (StatLblData &figure : activity) {
        const bool valued = figure.valued;
        // Replaces the deviation in this local copy with the activity value, so createDevPlot can
        // draw it unchanged. Intervals without a value become 0 to keep the chart's range finite;
        // hasValue remembers them so that text and table show a dash instead of 0.
        figure.deviation = valued ? IntervalStatistics::activityValue(figure.deviation) : 0;
        hasValue.append(valued);
        any = any || valued;
    }
    if (!any)
        return;
    printer->newPage();
    painter.setFont(bodyFont);
    const int fh = painter.fontMetrics().height();
    const int n = plots->plotCount();
    const QString activityTitle = tr("Activity Level of Environment");
    const QString units = tr("rel. units");
    // This is the first column after the plots' groups: three plots fill columns 4 to 12, and the
    // activity level goes to 13.
    table.set(0, 3 * n + 4, activityTitle);
    table.set(1, 3 * n + 4, QStringLiteral("%1, %2").arg(tr("Value"), units));
    QStringList cells = intervalNumbers(activity.size());
    for (const StatLblData &figure : qAsConst(activity))
        cells.append(intervalCaption(figure));
    for (int k = 0; k < activity.size(); ++k) {
        cells.append(hasValue[k] ? printoutNumber(activity[k].deviation, 2) : QStringLiteral("-"));
        if (hasValue[k])
            table.set(k + 2, 3 * n + 4, activity[k].deviation);
        else
            table.set(k + 2, 3 * n + 4, QStringLiteral("-"));
    }
    std::unique_ptr<QPlotWidget> plot(
        createDevPlot(activityTitle, units, activity, &IntervalStatistics::activityLevelColor));
    paintChart(painter, plot.get(), chart);
    plot.reset();
    QRect area(QPoint(0, chart.bottom() + fh / 3), chart.size());
    QRect drawn;
    paintGrid(painter, printer, area, cells, {}, Qt::black, 3, activity.size(), drawn);
    area.moveTop(drawn.bottom() + fh / 3);

    QStringList legend = IntervalStatistics::activityLegendHeader();
    // Four entries for the heading row come first, so that the four added per level line up with
    // the legend cells. The transparent fill leaves the heading background as it is.
    QVector<TableColorData> colors(4, TableColorData { Qt::transparent, Qt::black });
    const QVector<ActivityLevel> levels = IntervalStatistics::activityLevels();
    for (const ActivityLevel &level : levels) {
        legend << level.name << level.use << level.influence << level.range;
        for (int c = 0; c < 4; ++c)
            colors.append({ level.background, level.text });
    }
    paintGrid(painter, printer, area, legend, colors, Qt::black, levels.size() + 1, 4, drawn);
    painter.setFont(baseFont);
}

// The preview may ask for the pages more than once, for example after a change of page setup.
// Clearing statTable first keeps the rows of an earlier painting out of the export.
void MonStatwindow::paintRequested(QPrinter *printer)
{
    statTable.clear();
    if (!printer || plots->plotCount() == 0)
        return;
    // Taking the smallest count makes each data set index used below exist in all plots. The check
    // above ensures at least one plot, so the starting maximum cannot remain.
    int m = std::numeric_limits<int>::max();
    for (int i = 0; i < plots->plotCount(); ++i)
        m = std::min(m, plots->plotInfo(i).plot->getDataSetCount());
    QPainter painter;
    if (!painter.begin(printer))
        return;
    // A single data set is printed without its name, and its table gets no name row.
    if (m == 1) {
        DataTable table;
        paintOneDataset(printer, painter, 0, table, QString());
        statTable.append(table, 0);
    } else {
        for (int d = 0; d < m; ++d) {
            if (d > 0)
                printer->newPage();
            const LineDataSet *set = plots->plotInfo(0).plot->getDataSet(d);
            const QString name = set ? set->name() : QString();
            DataTable table;
            paintOneDataset(printer, painter, d, table, name);
            // Inserts a separating row before each further data set; the name then goes into the
            // row after the last one, ahead of the data set's own table.
            if (d > 0)
                statTable.appendRow();
            statTable.set(statTable.rowCount(), 0, name);
            statTable.append(table, 0);
        }
    }
    painter.end();
}

// Writes the table left by the latest painting. True is returned only once finish() has succeeded,
// so an error that shows up while completing the file is reported as well.
bool MonStatwindow::onExport()
{
    std::shared_ptr<BaseOutFile> file;
    const QString fileName = windowTitle().remove(QStringLiteral(" [*]")) + QStringLiteral(".csv");
    // A failure that leaves a file object behind has an error text to show; without an object the
    // function returns false silently.
    if (!openOutFile<CSVFile, ExcelFile>(file, this, fileName)) {
        if (file)
            DialogSeam::warning(this, tr("Export"), plainForAutoText(file->errorString()));
        return false;
    }
    *file << statTable;
    if (!file->finish()) {
        DialogSeam::warning(this, tr("Export"), plainForAutoText(file->errorString()));
        return false;
    }
    return true;
}
