/*
 * Builds one plot panel per chakra up front and refills them whenever the scan model finishes
 * loading. The constructor creates panels with placeholder dates, configures the model and starts
 * it; from then on its signals drive loadingChanged and errorChanged, and the former calls
 * refreshPlots. Plots, axes, series and model properties are matched purely by chakra index, so
 * all four must keep the same order. Within a plot, the model's k-th scan owns the k-th row from
 * the top, for its label as well as its point.
 */
#include "chakrasdynamicwindow.h"

#include "experimentproperty.h"
#include "experimentpropertyitem.h"
#include "experimentpropertymodel.h"
#include "ui_chakrasdynamicwindow.h"

#include "../app/overlaywidget.h"
#include "../app/programcolors.h"
#include "../app/thememanager.h"
#include "../app/utils.h"
#include "../app/utilsgui.h"
#include "../plot/qplotnumericaxis.h"
#include "../plot/qplotpointsarrayvertical.h"
#include "../plot/qplotsymbolicaxis.h"
#include "../plot/qplotwidget.h"
#include "../scandata/chakrainformation.h"

#include <QDateTime>
#include <QLabel>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

// Equals the minimum panel width set in the constructor, so a click moves the strip by about one
// panel; change the two together.
const int kChakraPanelStep = 300;

// The series puts its k-th point into the k-th row from the top, while a symbolic Y axis names its
// cells from the bottom up; the labels go in reversed so that each row shows its own scan's time.
QStringList bottomUp(const QStringList &rowsFromTop)
{
    QStringList labels(rowsFromTop);
    std::reverse(labels.begin(), labels.end());
    return labels;
}

// The zone colour is only a tint behind the points; a dark theme gets twice the opacity of a light
// one, 60 against 30 out of 255.
QPlotZoneType chakraZoneType(const QString &name, QColor colour, bool dark)
{
    colour.setAlpha(dark ? 60 : 30);
    return QPlotZoneType(name, colour, QColor(Qt::red));
}

} // namespace

ChakrasDynamicWindow::ChakrasDynamicWindow(int cardId, bool onlyCenters, QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::ChakrasDynamicWindow)
{
    ui->setupUi(this);
    // The window deletes itself when closed, so it must be created with new, and a pointer kept
    // elsewhere is dangling after that.
    setAttribute(Qt::WA_DeleteOnClose);

    m_overlay = new OverlayWidget(this);
    m_overlay->setAlpha(128);
    m_overlay->setBgColor(ProgramColors::POffWhite);
    m_overlay->setIcon(QIcon(QStringLiteral(":/images/icons/cloud-download.svg")));
    m_overlay->hide();

    // Placeholder dates until the first refreshPlots, two days apart: the top row is today and the
    // tenth is 18 days ago.
    QStringList firstLabels;
    const QDate today = QDate::currentDate();
    for (int i = 0; i < RowCount; ++i)
        firstLabels << today.addDays(-2 * i).toString(QStringLiteral("yyyy-MM-dd"));

    const bool dark = ThemeManager::instance()->dark();
    const QVector<ChakraInfo *> &chakras = ChakraInformation::instance()->items();
    // With fewer chakras than ChakraCount the remaining array slots stay null, which refreshPlots
    // checks for.
    for (int i = 0; i < ChakraCount && i < chakras.size(); ++i) {
        const ChakraInfo &chakra = *chakras.at(i);
        const QString colour = chakra.color().name();
        auto *panel = new QWidget(ui->scrollAreaWidgetContents);
        panel->setMinimumSize(300, 600);
        auto *panelLayout = new QVBoxLayout(panel);
        panelLayout->setContentsMargins(0, 0, 0, 0);
        panelLayout->setSpacing(0);

        auto *label = new QLabel(onlyCenters ? chakra.nameCenter() : chakra.name(), panel);
        label->setProperty("class", QStringLiteral("panellabel"));
        label->setStyleSheet(QStringLiteral("border-color: %1; border-top-left-radius: 7px; "
                                            "border-top-right-radius: 7px; border-width: 2px;")
                                 .arg(colour));
        panelLayout->addWidget(label);

        auto *plot = new QPlotWidget(label->text(), panel);
        plot->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        plot->setProperty("class", QStringLiteral("panelwidget"));
        plot->setStyleSheet(QStringLiteral("border-color: %1; border-top: 0; border-bottom-left-radius: 7px; "
                                           "border-bottom-right-radius: 7px; border-width: 2px;")
                                .arg(colour));
        plot->showLegend(false);
        plot->showTitle(false);

        auto *xAxis = new QPlotNumericAxis(QString(), -100, 100, 21, 0, 2, false);
        xAxis->showGridLines(true);
        xAxis->showLabels(true);
        // The zones adjoin and mirror each other around 0. In asymmetry values the borders at 30
        // and 70 lie at 0.9 and 2.1, since 0.9 * 100 / 3 = 30.
        xAxis->zones.append(
            QPlotTypifiedZone(-100, -70, chakraZoneType(QStringLiteral("1"), ZoneColors::ZRed, dark)));
        xAxis->zones.append(
            QPlotTypifiedZone(-70, -30, chakraZoneType(QStringLiteral("2"), ZoneColors::ZDarkYellow, dark)));
        xAxis->zones.append(
            QPlotTypifiedZone(-30, 30, chakraZoneType(QStringLiteral("3"), ZoneColors::ZGreen, dark)));
        xAxis->zones.append(
            QPlotTypifiedZone(30, 70, chakraZoneType(QStringLiteral("4"), ZoneColors::ZDarkYellow, dark)));
        xAxis->zones.append(
            QPlotTypifiedZone(70, 100, chakraZoneType(QStringLiteral("5"), ZoneColors::ZRed, dark)));
        plot->setXAxis(xAxis);

        auto *yAxis = new QPlotSymbolicAxis(QString(), bottomUp(firstLabels));
        yAxis->showGridLines(true);
        yAxis->showLabels(true);
        plot->setYAxis(yAxis);

        auto *series = new QPlotPointsArrayVertical(label->text(), QPen(chakra.color()));
        series->setPointsVisibility(true);
        series->showValues(true);
        series->pointType = 8;
        series->pointSize = 10;
        plot->addPlot(series);
        plot->setYAxisPosition(10);

        panelLayout->addWidget(plot);
        ui->ChakrasLayout->addWidget(panel);
        m_plots[i] = plot;
        m_axes[i] = yAxis;
        m_series[i] = series;
    }

    m_model = new ExperimentPropertyModel(this);
    // Appended in chakra order from 0, because refreshPlots takes property i as the values of
    // panel i.
    for (int j = 0; j < ChakraCount; ++j)
        m_model->appendProperty(tr("Chakra Asymmetry %1").arg(j),
                                QStringLiteral("//*/chakras/common/Asymmetry%1").arg(j));
    m_model->setExpLimit(RowCount);
    // rowLabels continues backwards in time from the last scan, so the newest scan has to come
    // first.
    m_model->setSortOrder(Qt::DescendingOrder);
    m_model->setExperimentType(ExperimentTypes::FULL_SCAN, true, true);
    m_model->setCardId(cardId);
    connect(m_model, &ExperimentPropertyModel::loadingChanged, this, &ChakrasDynamicWindow::loadingChanged);
    connect(m_model, &ExperimentPropertyModel::isErrorChanged, this, &ChakrasDynamicWindow::errorChanged);
    // Started only after the connections are made, so that a loading or error change raised during
    // the call is not missed.
    m_model->sync();
    centerWindowOnDesktop(this);
}

ChakrasDynamicWindow::~ChakrasDynamicWindow()
{
    delete ui;
}

// Scales and flips the sign: 1.5 gives -50, 0 the centre and -3 gives 100. Values above 3 stop at
// -100, and the lower limit of -3 turns -5 into 100 as well. NaN passes through, so callers must
// sort it out first.
double ChakrasDynamicWindow::asymmetryPosition(double value)
{
    if (value > 3)
        return -100;
    return std::max(value, -3.0) * 100 / -3.0;
}

QStringList ChakrasDynamicWindow::rowLabels(const QVector<qint64> &times, qint64 now)
{
    QStringList labels;
    for (qint64 time : times)
        labels << formatExpTimes(time, 0, false);
    // Filler rows step back a day (86400 seconds) at a time: after eight scans, two labels follow,
    // one and two days before the eighth. Without scans the first label is yesterday, counted from
    // now. More times than RowCount are all kept.
    qint64 day = (times.isEmpty() ? now : times.last()) - 86400;
    while (labels.size() < RowCount) {
        labels << formatExpTimes(day, 0, false);
        day -= 86400;
    }
    return labels;
}

void ChakrasDynamicWindow::refreshPlots()
{
    QVector<qint64> times;
    for (int k = 0; k < m_model->getCount(); ++k)
        times << m_model->get(k)->dt();
    const QStringList labels = rowLabels(times, QDateTime::currentSecsSinceEpoch());
    for (int i = 0; i < ChakraCount; ++i) {
        if (!m_plots.at(i) || i >= m_model->propertyNameCount())
            continue;
        m_axes.at(i)->setMarkLabels(bottomUp(labels));
        // Each refresh starts from an empty series; otherwise the points of a reload would be
        // added below those of the previous one.
        m_series.at(i)->clear();
        const QString path = m_model->propertyName(i)->path();
        for (int k = 0; k < m_model->getCount(); ++k) {
            // A scan without the value, or with "nan" or "inf" from the server, leaves its row
            // empty; the later scans' points stay beside their own dates.
            const QVariantMap values = m_model->get(k)->expValues();
            // A missing value must not be read as a number: an absent entry converts to 0, which
            // would draw a point in the middle of the green zone.
            const double value = values.contains(path) ? values.value(path).toDouble() : qQNaN();
            if (!std::isfinite(value)) {
                m_series.at(i)->addGap();
                continue;
            }
            const double x = asymmetryPosition(value);
            // The printed number is 100 - x rounded to a whole number, so it runs from 0 at the
            // right edge to 200 at the left. An asymmetry of 1.5 lies at -50 and reads "150"; one
            // of 0 reads "100".
            m_series.at(i)->addPoint(x, {}, QString::number(qint64(std::floor(100 - x + 0.5))));
        }
        m_plots.at(i)->fullUpdate();
    }
}

// Every end of loading redraws the plots from whatever the model then holds, after a failed load
// too. With no scans the panels keep ten dated rows without points.
void ChakrasDynamicWindow::loadingChanged()
{
    if (m_model->loading()) {
        m_overlay->show();
        return;
    }
    m_overlay->hide();
    refreshPlots();
}

void ChakrasDynamicWindow::errorChanged()
{
    if (!m_model->isError()) {
        m_overlay->hide();
        return;
    }
    if (m_overlay->text() != m_model->errorString())
        m_overlay->setText(m_model->errorString());
    m_overlay->show();
}

void ChakrasDynamicWindow::on_MoveLeftButton_clicked()
{
    QScrollBar *bar = ui->scrollArea->horizontalScrollBar();
    // No bounds check is needed, as QScrollBar limits the value to its own range at both ends.
    bar->setValue(bar->value() - kChakraPanelStep);
}

void ChakrasDynamicWindow::on_MoveRightButton_clicked()
{
    QScrollBar *bar = ui->scrollArea->horizontalScrollBar();
    bar->setValue(bar->value() + kChakraPanelStep);
}
