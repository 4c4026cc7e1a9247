// The stress-test comparison (zone bars) and the one-finger comparison (points or box plots of one
// figure of a sector, per scan).

#include "comparewindow.h"

#include "comparisonkinds.h"
#include "ui_comparewindow.h"

#include "analysisparams.h"
#include "appconfig.h"
#include "auradetailswidget.h"
#include "aurawidget.h"
#include "balancewidget.h"
#include "barchartwidget.h"
#include "chakrainformation.h"
#include "chakraparam.h"
#include "chakraparams.h"
#include "chakrawidget.h"
#include "colortable.h"
#include "compare.h"
#include "comparefieldswidget.h"
#include "compareitem.h"
#include "compareresources.h"
#include "contentsourcemanager.h"
#include "csvfile.h"
#include "diagramparams.h"
#include "diagramwidget.h"
#include "dialogseam.h"
#include "doshaswidget.h"
#include "drawingutils.h"
#include "energybalanceplot.h"
#include "enneagramparams.h"
#include "environmentcloudwidget.h"
#include "excelfile.h"
#include "fingerparam.h"
#include "fingerparams.h"
#include "fingerproperty.h"
#include "fingerpropertylist.h"
#include "geometry.h"
#include "legendwidget.h"
#include "lifestylecomparewidget.h"
#include "linedataset.h"
#include "lineplotwidget.h"
#include "monstatwindow.h"
#include "monwindow.h"
#include "multiplotwidget.h"
#include "neuroreport.h"
#include "ofwindow.h"
#include "onefingerstatplot.h"
#include "outsidetext.h"
#include "overlaywidget.h"
#include "progressindicator.h"
#include "qplotboxwhiskers.h"
#include "qplotnumericaxis.h"
#include "qplotpointsarray.h"
#include "qplotsymbolicaxis.h"
#include "radardiagramwidget.h"
#include "sebcontainerwidget.h"
#include "userdata.h"
#include "utils.h"
#include "utilsgui.h"

#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateTime>
#include <QEventLoop>
#include <QFile>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QSignalBlocker>
#include <QSortFilterProxyModel>
#include <QSplitter>
#include <QStackedWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

// The column is created once on the analysis page and then reused: reset empties it, add loads one
// scan at a time and finish prepares it for display. The bars of a full scan are hidden from the
// start, before anything is loaded.
void StressComparison::buildViews()
{
    m_stressColumn = SEBContainerWidget::createSEBContainerWidget(ui().AnalysisPage, true, -1);
    hideFullScanBars();
}

// Loading shows every bar that holds a value, so a stress test whose results carry a domination,
// a resilience or a reserve would bring back the bars of a full scan: they go again after each.
void StressComparison::hideFullScanBars()
{
    for (int bar : { 2, 3, 4 })
        m_stressColumn->setVisibleWidget(bar, false);
}

void StressComparison::add(int k)
{
    m_stressColumn->load(files()[k], labels()[k], false, k);
    hideFullScanBars();
}

void StressComparison::reset()
{
    m_stressColumn->reset();
}

void StressComparison::finish()
{
    // Runs once, after add has loaded the last scan, so that it works on the complete set.
    m_stressColumn->prepareAll();
    // The column may have no legend, hence the test before the focus is moved.
    if (LegendWidget *legend = m_stressColumn->getLegendWidget())
        legend->setFocus(Qt::OtherFocusReason);
    ui().ReportButton->hide();
    ui().StatisticsButton->hide();
    ui().VEexpTypesViewWidget->setCurrentIndex(CompareWindow::AnalysisPage);
}

QString StressComparison::pictureName(QString *suffix) const
{
    // The caller's suffix is always emptied, so text left in it from another view cannot end up in
    // the file name.
    suffix->clear();
    return CompareWindow::tr("Compare %1").arg(compareUserName("scan", "stress_test_name"));
}

bool StressComparison::savePicture(const QString &path)
{
    return m_stressColumn->saveAsPicture(path, QSize(-1, -1), true);
}

void StressComparison::exportData()
{
    const QString name
        = CompareWindow::tr("Compare %1").arg(compareUserName("scan", "stress_test_name").toLower());
    std::shared_ptr<BaseOutFile> out;
    if (!openOutFile<CSVFile, ExcelFile>(out, m_window,
                                         CompareWindow::getFileName(name, QStringLiteral("csv"), QString())))
        return;
    // The export takes a QSharedPointer while `out` is a std::shared_ptr, and the two cannot share
    // a count. The empty deleter leaves the deletion to `out` alone; without it the writer would
    // be deleted twice. `writer` is declared later and so goes first.
    QSharedPointer<BaseOutFile> writer(out.get(), [](BaseOutFile *) {});
    // The first scan runs the export for the whole list, so there must be at least one scan.
    files()[0]->exportStressTest(writer, files());
    if (!out->finish())
        DialogSeam::warning(m_window, CompareWindow::tr("Export"),
                            CompareWindow::tr("The table could not be written."));
}

void OneFingerComparison::buildViews()
{
    m_statPlot = new QPlotWidget(CompareWindow::tr("Statistics"), m_window);
    m_statPlot->setObjectName(QStringLiteral("statPlot"));
    m_statPlot->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_statPlot->showLegend(false);
    m_statPlot->showTitle(true);
    // This range lasts only until the first rebuild: ofStatComboSelected sets the limits and the
    // precision from the values shown.
    auto *yAxis = new QPlotNumericAxis(QString(), 0, 10, 11, 0, 2, false);
    yAxis->showGridLines(true);
    yAxis->showLabels(true);
    m_statPlot->setYAxis(yAxis);
    auto *xAxis = new QPlotSymbolicAxis(QString(), QStringList());
    xAxis->showGridLines(true);
    xAxis->showLabels(false);
    m_statPlot->setXAxis(xAxis);
    fillSplitter(ui().ofSplitter, m_statPlot, LegendWidget::createLegendWidget(&m_statLegend));
    // The box is filled before its signal is connected, so filling it starts no rebuild. Its
    // entries must keep the order of FingerPropertyList, since ofStatComboSelected uses the chosen
    // index to look up the figure.
    ui().OfStatParamCombo->clear();
    ui().OfStatParamCombo->addItems(FingerPropertyList::instance()->propertyNames());
    for (QComboBox *combo : { ui().OfStatSectorCombo, ui().OfStatParamCombo })
        connect(combo, QOverload<int>::of(&QComboBox::currentIndexChanged), m_window,
                &CompareWindow::ofStatComboSelected);
}

void OneFingerComparison::reset()
{
    // Only the legend is emptied here; finish refills the sector box, and ofStatComboSelected
    // removes the old plots.
    m_statLegend->clear();
}

// Since add does nothing for this kind, all the scans are read here: the legend is filled, the
// sector names common to them are worked out, and the plot is built last from the two boxes.
void OneFingerComparison::finish()
{
    const bool notFinger = compareNotFinger();
    // A starting bound that the first scan with fewer than 1000 names replaces. If there is no
    // such scan, base stays -1 and the sector box offers the whole image only.
    int smallest = 1000;
    int base = -1;
    // The names come from the scan's first image. A scan without an image gives an empty list,
    // which makes it the smallest, so no sector can be chosen for the comparison.
    auto namesOf = [notFinger](const DataFile *doc) {
        const FingerParam *image = doc->fingerParams(false)->fingers().value(0);
        if (!image)
            return QStringList();
        return notFinger ? image->statSectorNames() : image->sectorNames();
    };
    for (int k = 0; k < files().size(); ++k) {
        const int c = namesOf(files()[k]).size();
        // Finds the scan with the fewest sector names, the first one on a tie. With 8, 6 and 6
        // names, smallest is 6 and base is 1.
        if (c < smallest) {
            smallest = c;
            base = k;
        }
        m_statLegend->addLegendItem(findSuitableColor(k), labels()[k], files()[k]->comments());
    }
    m_statLegend->setCurrentRow(0);
    m_statLegend->setFocus(Qt::OtherFocusReason);
    ui().OfStatSectorCombo->clear();
    ui().OfStatSectorCombo->addItem(CompareWindow::tr("Whole image"));
    if (base >= 0) {
        // The list stops at the smallest count, so each sector offered has a name in every scan.
        QStringList names = namesOf(files()[base]).mid(0, smallest);
        for (int k = 0; k < files().size(); ++k) {
            // Only the first scan whose sex differs from that of the base adds its names; the
            // break below ends the search. Where the base has "A" and the other scan "B" the entry
            // becomes "A / B", while an equal or empty name changes nothing.
            if (k == base || files()[k]->userSex() == files()[base]->userSex())
                continue;
            const QStringList other = namesOf(files()[k]).mid(0, smallest);
            for (int j = 0; j < names.size() && j < other.size(); ++j) {
                if (!other[j].isEmpty() && other[j] != names[j])
                    names[j] += QStringLiteral(" / ") + other[j];
            }
            break;
        }
        ui().OfStatSectorCombo->addItems(names);
    }
    ui().OfStatSectorCombo->setCurrentIndex(0);
    ui().OfStatParamCombo->setCurrentIndex(0);
    // Called directly because Qt signals only a change of index: the boxes may already stand at 0,
    // and then the lines above would start no rebuild for the new scans.
    ofStatComboSelected();
    ui().ReportButton->hide();
    ui().StatisticsButton->hide();
    ui().VEexpTypesViewWidget->setCurrentIndex(CompareWindow::OfPage);
}

void OneFingerComparison::retranslate()
{
    // The figures' names follow the language; the sector names are the scans' and come with them
    // when they are read again, and so does the plot.
    const QSignalBlocker blocker(ui().OfStatParamCombo);
    // The choice is kept as an index, because its text changes with the language. It has to be
    // read before clear(), which sets the index to -1.
    const int chosen = ui().OfStatParamCombo->currentIndex();
    ui().OfStatParamCombo->clear();
    ui().OfStatParamCombo->addItems(FingerPropertyList::instance()->propertyNames());
    ui().OfStatParamCombo->setCurrentIndex(chosen);
    if (ui().OfStatSectorCombo->count() > 0)
        ui().OfStatSectorCombo->setItemText(0, CompareWindow::tr("Whole image"));
    // The box is empty until a comparison has been finished, and the plot then keeps its general
    // title.
    const bool sectors = ui().OfStatSectorCombo->count() > 0;
    m_statPlot->setTitle(sectors ? ui().OfStatSectorCombo->currentText() : CompareWindow::tr("Statistics"));
}

QVariantList OneFingerComparison::viewState() const
{
    // restoreViewState reads these two by position, so both must keep the order sector, then
    // figure.
    return { ui().OfStatSectorCombo->currentIndex(), ui().OfStatParamCombo->currentIndex() };
}

void OneFingerComparison::restoreViewState(const QVariantList &state)
{
    int i = 0;
    for (QComboBox *combo : { ui().OfStatSectorCombo, ui().OfStatParamCombo }) {
        // A list that is too short yields an invalid QVariant, which toInt() turns into 0, the
        // first entry. An index of -1, or one beyond the entries of the scans now read, leaves the
        // box as it is.
        const int index = state.value(i++).toInt();
        if (index >= 0 && index < combo->count())
            combo->setCurrentIndex(index);
    }
}

// Collects the finite values of the chosen sector and figure scan by scan, tracking their range,
// precision and count on the way. The axes are set after the loop, because they depend on all the
// scans together.
void OneFingerComparison::ofStatComboSelected()
{
    m_statPlot->removeAllPlots();
    m_statPlot->setTitle(ui().OfStatSectorCombo->currentText());
    const QVector<FingerProperty *> &properties = FingerPropertyList::instance()->items();
    const int p = ui().OfStatParamCombo->currentIndex();
    if (p < 0 || p >= properties.size())
        return;
    const QString key = properties[p]->propertyName();
    // Entry 0 is the whole image and the sectors follow from 1, so the index is passed on
    // unchanged. An empty box gives -1, which is read as the whole image.
    const int sector = std::max(0, ui().OfStatSectorCombo->currentIndex());
    const bool boxes = ui().OfStatAnalysisButton->isChecked();
    QStringList xLabels;
    // The bounds start crossed, so the first value replaces both. If they are still crossed after
    // the loop, no value was found.
    double low = std::numeric_limits<double>::max();
    double high = -low;
    int precision = 0;
    int longest = 0;
    // Lines and whiskers in a middle grey: readable on the dark theme's plot and on the white
    // background of the saved picture alike.
    const QColor ink(Qt::gray);
    // A single item collects the boxes of all the scans, whereas in points mode each scan gets a
    // plot of its own.
    QPlotBoxWhiskers *boxItem = nullptr;
    if (boxes) {
        boxItem = new QPlotBoxWhiskers(QString(), QPen(ink));
        boxItem->whiskersColor = ink;
    }
    for (int k = 0; k < files().size(); ++k) {
        std::vector<double> v;
        for (const QVariant &value : files()[k]->getFingerStatValues(sector, key)) {
            bool ok = false;
            const double x = value.toDouble(&ok);
            // An infinite value would stretch the axis to no finite range and a NaN would spoil a
            // box's quartiles: a damaged file's such values are left out.
            if (ok && std::isfinite(x))
                v.push_back(x);
        }
        // A scan without values gets neither a box nor a label, which keeps the labels in step
        // with the boxes. Colours still go by k, so they match the legend even when a scan is left
        // out.
        if (v.empty())
            continue;
        const int n = int(v.size());
        if (boxes) {
            // The medians below are taken by position, so the values must be in order first.
            std::sort(v.begin(), v.end());
            // The quartiles are the medians of the lower and upper half, without the middle value
            // when the count is odd. For 1, 2, 4, 7, 9 the median is 4, q1 comes from 1 and 2, and
            // q3 from 7 and 9.
            const double median = findMedian(v.data(), 0, n);
            // One value: both quartiles are the value itself.
            const double q3 = n > 1 ? findMedian(v.data(), n - n / 2, n) : median;
            const double q1 = n > 1 ? findMedian(v.data(), 0, n / 2) : median;
            const double sd = calcStDev(v.data(), n);
            // The box takes distances from the median, not absolute values, and the whiskers reach
            // one standard deviation beyond the quartiles. With median 10, q1 8, q3 13 and sd 2
            // the distances are 3, 2, 5 and 4.
            boxItem->addPoint(median, q3 - median, median - q1, q3 + sd - median, median - (q1 - sd),
                              findSuitableColor(k));
            xLabels.append(labels()[k]);
            precision = std::max(precision, calcPrecission(median, 4));
            // The range follows the whisker ends rather than the values themselves, so that no
            // whisker is cut off.
            low = std::min(low, q1 - sd);
            high = std::max(high, q3 + sd);
        } else {
            auto *points
                = new QPlotPointsArray(labels()[k], QPen(findSuitableColor(k)),
                                       QPen(QBrush(ink), 1, Qt::DotLine, Qt::SquareCap, Qt::BevelJoin));
            points->setPointsVisibility(true);
            points->showValues(true);
            for (double x : v) {
                points->addPoint(x, 0, -1, -1);
                precision = std::max(precision, calcPrecission(x, 4));
                low = std::min(low, x);
                high = std::max(high, x);
            }
            // The axis is numbered up to the scan with the most values: scans of 3 and 5 values
            // give the labels 1 to 5.
            longest = std::max(longest, n);
            m_statPlot->addPlot(points);
        }
    }
    if (boxItem)
        m_statPlot->addPlot(boxItem);
    if (!boxes) {
        for (int j = 1; j <= longest; ++j)
            xLabels.append(QString::number(j));
    }
    if (auto *xAxis = dynamic_cast<QPlotSymbolicAxis *>(m_statPlot->getXAxis()))
        xAxis->setMarkLabels(xLabels);
    if (auto *yAxis = dynamic_cast<QPlotNumericAxis *>(m_statPlot->getYAxis())) {
        // Without any value the axis keeps a finite default range.
        if (!(low <= high)) {
            low = 0;
            high = 10;
        }
        double g = (high - low) / 10;
        // Equal values (one image, or all alike): a band around them; an empty range would put
        // them on the bottom edge, out of sight, and give every mark the same label.
        if (g <= 0)
            g = std::max(std::fabs(low) / 10, 1.0);
        // A tenth of the range is left free at both ends: values from 2 to 12 give an axis from 1
        // to 13. If all are 50 the axis runs from 45 to 55, and if all are 5, from 4 to 6.
        yAxis->setLimits(low - g, high + g);
        yAxis->setPrecision(precision);
        yAxis->setValuePrecision(precision);
        // The axis outlives the rebuild, so zones set for an earlier figure are removed here; the
        // two figures below get theirs again, in points mode only.
        yAxis->zones.clear();
    }
    if (!boxes && key == QLatin1String("areaC"))
        OneFingerStatPlot::setZones(m_statPlot, false);
    else if (!boxes && key == QLatin1String("energyI"))
        OneFingerStatPlot::setZones(m_statPlot, true);
    m_statPlot->fullUpdate();
}

QString OneFingerComparison::pictureName(QString *suffix) const
{
    suffix->clear();
    return CompareWindow::tr("Compare %1 Statistics").arg(compareUserName("scan", "one_finger_name"));
}

bool OneFingerComparison::savePicture(const QString &path)
{
    // The plot and its legend are joined into one picture on white. It is written as PNG whatever
    // the extension of the path, and a failed save is returned as false.
    return joinPixmaps(
               { m_statPlot->getAsPicture(QSize(-1, -1), 1.0), m_statLegend->getAsPicture(1.0, true) }, true,
               0, Qt::white, Qt::AlignLeft | Qt::AlignTop)
        .save(path, "PNG");
}

void OneFingerComparison::exportData()
{
    // The one-finger window's export: for objects its dialog chooses the sectors and figures,
    // for fingers everything is written.
    OfWindow::exportData(
        m_window,
        CompareWindow::getFileName(CompareWindow::tr("Compare parameters"), QStringLiteral("csv"), QString()),
        files(), CompareWindow::oneFingerExportSectorNames(files(), compareNotFinger()));
}
