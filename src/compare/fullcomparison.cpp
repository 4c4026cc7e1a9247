// The full-scan comparison: the tab tool bar and the views of its tabs (the Fingers and
// Neurodynamic tabs are in comparewindowtabs.cpp, the reports in comparereports.cpp).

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
#include "diagramparams.h"
#include "diagramwidget.h"
#include "dialogseam.h"
#include "doshaswidget.h"
#include "doubleclickfilter.h"
#include "drawingutils.h"
#include "energybalanceplot.h"
#include "energywindow.h"
#include "enneagramparams.h"
#include "environmentcloudwidget.h"
#include "fingerparam.h"
#include "fingerparams.h"
#include "fingerproperty.h"
#include "fingerpropertylist.h"
#include "geometry.h"
#include "legendwidget.h"
#include "lifestylecomparewidget.h"
#include "linedataset.h"
#include "lineplotwidget.h"
#include "menubuttonaction.h"
#include "monstatwindow.h"
#include "monwindow.h"
#include "multiplotwidget.h"
#include "neuroreport.h"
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
#include <QEvent>
#include <QEventLoop>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QSortFilterProxyModel>
#include <QSplitter>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

namespace {

// Keeps the two switches over the chakra chart side by side (the second one pixel under the first's
// right edge, as wide as the first is on screen, also after a theme or a font changed it) and the
// chart's drawing below them: its guide lines run up to its top edge and the top chakra's line
// lies half a step under it, so a chart drawn behind the switches runs through their texts.
class ChakraSwitchesPlace : public QObject
{
public:
    // The follower owns this object, so the caller can drop the pointer and the object goes with
    // the button. Both buttons must be direct children of the chart, because their positions are
    // used as the chart's coordinates.
    ChakraSwitchesPlace(QWidget *chart, QWidget *leader, QWidget *follower)
        : QObject(follower)
        , m_chart(chart)
        , m_leader(leader)
        , m_follower(follower)
    {
        leader->installEventFilter(this);
        follower->installEventFilter(this);
        place();
    }

    bool eventFilter(QObject *, QEvent *event) override
    {
        // The follower's own move in place() comes back here as another Move event. The
        // comparisons in place() end that round, as the second pass finds nothing left to change.
        if (event->type() == QEvent::Resize || event->type() == QEvent::Move)
            place();
        // false lets the event go on to the button, which still has to handle its own resize or
        // move.
        return false;
    }

private:
    void place()
    {
        if (m_follower->pos() != QPoint(m_leader->width() - 1, m_follower->y()))
            m_follower->move(m_leader->width() - 1, m_follower->y());
        // QRect::bottom() is the last row inside the rectangle, so 1 is added to get the first
        // free row. A button at y 17 with a height of 24 has its bottom at 40, and the drawing
        // starts at 40 + 1 + 2 = 43.
        const int below = qMax(m_leader->geometry().bottom(), m_follower->geometry().bottom()) + 1 + kGap;
        const QMargins margins = m_chart->contentsMargins();
        // Only the top margin is changed, and only when it differs, so that a move of a button
        // does not lay out the chart again for nothing.
        if (margins.top() != below)
            m_chart->setContentsMargins(margins.left(), below, margins.right(), margins.bottom());
    }

    static constexpr int kGap = 2;
    QWidget *m_chart;
    QWidget *m_leader;
    QWidget *m_follower;
};

// A legend's panel is at least as wide as its widest scan label with the colour square before
// it, up to a third of a small screen: beside a view that asks for much room (a finger view with
// its tab row) the labels lost their ends ("2026-…") though the page had room for them.
void keepLegendTitlesWhole(LegendWidget *legend)
{
    // The width is set on the panel around the list, not on the list. A tab without a legend
    // passes null and is left as it is.
    QWidget *panel = legend ? legend->parentWidget() : nullptr;
    if (!panel)
        return;
    const QFontMetrics metrics = legend->fontMetrics();
    // Stays 0 for an empty legend, so the panel then gets just the width of the fixed parts.
    int widest = 0;
    for (int row = 0; row < legend->legendModel()->rowCount(); ++row)
        widest = qMax(widest, metrics.horizontalAdvance(legend->legendModel()->item(row)->text()));
    // The row's inset (2 each side), the colour square and its gap (20), the list's frames and a
    // scroll bar that a long list shows.
    const int wanted = widest + 4 + 20 + 1 + 2 * legend->frameWidth()
        + legend->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, legend);
    // With a frame of 1 and a scroll bar of 17, a label of 250 asks for 250 + 4 + 20 + 1 + 2 + 17
    // = 294 and gets it; a label of 300 asks for 344 and is held to 330.
    constexpr int kLargest = 330;
    panel->setMinimumWidth(qMin(wanted, kLargest));
}

} // namespace

FullComparison::FullComparison(CompareWindow *window)
    : ComparisonKind(window)
{
    Ui_CompareWindow &form = ui();
    // Group order, not the tool bar's: the first visible one is activated.
    m_tabGroup = new QActionGroup(m_window);
    // At most one tab is checked at a time. viewState, pictureName and savePicture rely on this
    // when they take the key of the checked action as the current tab.
    m_tabGroup->setExclusive(true);
    for (QAction *action : { form.actionLifestyle, form.actionCompare, form.actionEnergy_field,
                             form.actionChakras, form.actionAnalysis, form.actionDiagram_S,
                             form.actionDiagram_J, form.actionBalance, form.actionFingers, form.actionGraphs,
                             form.actionNeurodynamic, form.actionDoshas, form.actionEnneagram })
        m_tabGroup->addAction(action);
    nameAnalysisTab();
    buildParametersMenu();
}

void FullComparison::nameAnalysisTab()
{
    const QString analysisName = compareUserName("view", "analysis_name");
    // Without a name of the user's own, the tab keeps the text it already has.
    if (!analysisName.isEmpty()) {
        ui().actionAnalysis->setText(analysisName);
        // A tool tip shows text that looks like markup as rich text, so the name is passed through
        // plainForAutoText first; the action's text takes it unchanged.
        ui().actionAnalysis->setToolTip(plainForAutoText(analysisName));
    }
}

void FullComparison::buildViews()
{
    Ui_CompareWindow &form = ui();
    m_compareFields = new CompareFieldsWidget(m_window);
    form.ComparePageLayout->addWidget(m_compareFields);

    m_auraView = AuraWidget::createAuraWidget(form.AuraPage, true, true, &m_auraDetails);
    m_auraView->setDrawAura(false);
    m_auraView->setCanSelect(true);
    m_auraView->setImagePalette(PALETTE_NEW);
    connect(m_auraView, &AuraWidget::currentSelectionChanged, m_window,
            &CompareWindow::currentAuraSelectionChanged);
    connect(m_auraView, &AuraWidget::clickedOnSector, m_window, &CompareWindow::clickedOnAuraSector);
    // A press on a sector opens its finger's window; a double click opens no second one.
    DoubleClickFilter::install(m_auraView, &AuraWidget::clickedOnSector);
    // The details panel comes back through the pointer given above and is treated as optional here
    // and in currentAuraSelectionChanged.
    if (m_auraDetails)
        m_auraDetails->clearAll();

    m_chakraView = ChakraWidget::createChakraWidget(form.ChakraPage, true, true);
    m_chakraView->setShowInfo(true);
    // The two switches lie over the chart as its children, outside a layout. They have no text
    // until retranslate(), so their widths change after this point, and the place object has to
    // follow them.
    m_coloredViewButton = new QToolButton(m_chakraView);
    m_coloredViewButton->setObjectName(QStringLiteral("coloredViewButton"));
    m_coloredViewButton->setCheckable(true);
    m_coloredViewButton->move(2, 17);
    m_nervousCentersButton = new QToolButton(m_chakraView);
    m_nervousCentersButton->setObjectName(QStringLiteral("nervousCentersButton"));
    m_nervousCentersButton->setCheckable(true);
    m_nervousCentersButton->move(m_coloredViewButton->width() - 1, 17);
    new ChakraSwitchesPlace(m_chakraView, m_coloredViewButton, m_nervousCentersButton);
    // The switch is the opposite of the view's own flag: checked means not simple. clicked is sent
    // for the user's click but not for setChecked(), so updateChakrasView can set the switch
    // without running this.
    connect(m_coloredViewButton, &QToolButton::clicked, this,
            [this](bool checked) { m_chakraView->setSimpleView(!checked); });
    // This mode changes names as well as the drawing, so the tab, the alignment chart and the
    // balance plot are renamed in the same step.
    connect(m_nervousCentersButton, &QToolButton::clicked, this, [this](bool checked) {
        m_chakraView->setOnlyCenters(checked);
        reloadChakrasNames();
    });
    m_energyBalancePlot = new EnergyBalancePlot(m_window);
    m_energyBalancePlot->setObjectName(QStringLiteral("energyBalancePlot"));
    m_energyBalancePlot->showLegend(false);
    m_energyBalancePlot->setShowValues(true);
    m_energyBalancePlot->showTitle(true);
    m_energyBalancePlot->setXAxisTitle(QString());
    m_energyBalancePlot->setYAxisTitle(QString());
    m_energyBalancePlot->setAlwaysShowXLabels(true);
    m_energyBalancePlot->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    form.ChakraPageLayout->addWidget(m_energyBalancePlot);
    // The first two items of the page share its room 5 to 3 as far as their size limits allow: 800
    // pixels become 500 and 300.
    form.ChakraPageLayout->setStretch(0, 5);
    form.ChakraPageLayout->setStretch(1, 3);

    m_analysisColumn = SEBContainerWidget::createSEBContainerWidget(form.EnAnalysisPage, true, -1);

    m_areaDiagram = DiagramWidget::createDiagramWidget(false, form.DiagramPage, true, 0);
    m_energyDiagram = DiagramWidget::createDiagramWidget(true, form.DiagramIPage, true, 0);
    m_energyReserveLabel = new QLabel;
    m_energyReserveLabel->setObjectName(QStringLiteral("energyReserveLabel"));
    m_energyReserveLabel->setAlignment(Qt::AlignCenter);
    m_energyReserveLabel->setProperty("class", QStringLiteral("subtitle"));
    // Hidden until a scan with a reserve to show is current. A layout gives a hidden widget no
    // room, and the holder's show() does not bring back a child that was hidden explicitly.
    m_energyReserveLabel->hide();
    holdDiagram(m_areaDiagram, nullptr, form.DiagramLegendLabel);
    holdDiagram(m_energyDiagram, m_energyReserveLabel, form.DiagramILegendLabel);
    // The reserve label belongs to one scan, so it follows the current row of this diagram's
    // legend.
    if (LegendWidget *legend = m_energyDiagram->getLegendWidget())
        connect(legend, &LegendWidget::currentRowChanged, m_window,
                &CompareWindow::currentDiagramILegendRowChanged);
    // Both diagrams report to the same slot, which is why clickedOnDiagram has to tell them apart
    // by their pointer.
    for (DiagramWidget *diagram : { m_areaDiagram, m_energyDiagram }) {
        connect(diagram, &DiagramWidget::clickOnDiagram, m_window, &CompareWindow::onClickOnDiagram);
        DoubleClickFilter::install(diagram, &DiagramWidget::clickOnDiagram);
    }

    m_balanceView = new BalanceWidget(m_window);
    fillSplitter(form.BalanceSplitter, m_balanceView, LegendWidget::createLegendWidget(&m_balanceLegend));
    // The balance view shows one scan at a time, and the legend's current row chooses it.
    connect(m_balanceLegend, &LegendWidget::currentRowChanged, m_window,
            &CompareWindow::currentBalanceLegendRowChanged);

    QWidget *graphsLegendHolder = LegendWidget::createLegendWidget(&m_graphsLegend);
    int column = 0;
    // The alignment chart's name follows the chakra view's mode (reloadChakrasNames).
    for (BarChartWidget **entry :
         { &m_leftEnergyChart, &m_frontEnergyChart, &m_rightEnergyChart, &m_alignmentChart }) {
        // The charts share one legend and one set of options, and each takes the next column, so
        // their order on the page is the order in the list above.
        auto *chart = new BarChartWidget(m_window);
        chart->setPrecission(2);
        chart->setNormalized(false);
        chart->setFromZero(true);
        chart->setFrameShape(QFrame::StyledPanel);
        chart->setFrameShadow(QFrame::Plain);
        chart->setLegendWidget(m_graphsLegend);
        form.GraphsGridLayout->addWidget(chart, 0, column++);
        *entry = chart;
    }
    fillSplitter(form.GraphsPageSplitter, nullptr, graphsLegendHolder);

    m_doshasView = DoshasWidget::createDoshasContainerWidget(form.DoshasPage, true);
    m_doshasView->setShowIcons(false);
    m_lifestyleView = LifestyleCompareWidget::createLifestyleContainerWidget(form.LifestylePage, true);
    m_radarView = RadarDiagramWidget::createRadarChart(form.EnneagramPage, true);
    connect(m_radarView, &RadarDiagramWidget::clicked, m_window, &CompareWindow::clickedOnEnneagram);

    buildFingersPage();
    m_neuroReport = new NeuroReport(m_window);
    // Has to come last: it names widgets made in all the steps above, from the chakra switches to
    // the alignment chart and the finger tabs.
    retranslate();
}

void FullComparison::retranslate()
{
    Ui_CompareWindow &form = ui();
    nameAnalysisTab();
    m_parametersAction->setText(CompareWindow::tr("Parameters"));
    // The action may have no button yet, so the button's text is renewed only where there is one.
    if (QToolButton *button = m_parametersAction->button())
        button->setText(m_parametersAction->text());
    m_coloredViewButton->setText(CompareWindow::tr("Colored view"));
    m_nervousCentersButton->setText(CompareWindow::tr("Nervous centers"));
    m_energyBalancePlot->setTitle(QCoreApplication::translate("common", "Energy") + QStringLiteral(", ")
                                  + createEnergySuffix(false));
    form.DiagramLegendLabel->setText(diagramZonesLegend());
    form.DiagramILegendLabel->setText(diagramZonesLegend());
    // QT_TRANSLATE_NOOP only marks the text for translation. The translation itself is looked up
    // by tr() in the loop, so each call uses the language that is set at that moment.
    for (auto entry :
         { std::make_pair(m_leftEnergyChart, QT_TRANSLATE_NOOP("CompareWindow", "Left energy")),
           std::make_pair(m_frontEnergyChart, QT_TRANSLATE_NOOP("CompareWindow", "Front energy")),
           std::make_pair(m_rightEnergyChart, QT_TRANSLATE_NOOP("CompareWindow", "Right energy")) })
        entry.first->setPlotName(CompareWindow::tr(entry.second));
    // The names of the chakra tab, the alignment chart and the marks depend on the chakra view's
    // mode as well as on the language, so they are set in one place.
    reloadChakrasNames();
    nameFingerTabs();
    // The reserve label holds translated text and is built anew for the current row. Without a
    // current row the number is -1, and the label is hidden.
    if (LegendWidget *legend = m_energyDiagram->getLegendWidget())
        currentDiagramILegendRowChanged(legend->currentRow());
}

QVariantList FullComparison::viewState() const
{
    const QAction *tab = m_tabGroup->checkedAction();
    // The tab is kept by its key, not by its position, because reloadTabs can change the order of
    // the tool bar. The finger tab and the legend row follow as plain numbers.
    return { tab ? tab->property("key") : QVariant(), ui().FingersTab->currentIndex(),
             m_fingersLegend->currentRow() };
}

void FullComparison::restoreViewState(const QVariantList &state)
{
    QAction *tab = tabAction(state.value(0).toString());
    // A tab that is hidden in the present comparison is not opened. trigger() takes the same path
    // as a click, so the page changes along with the checked action.
    if (tab && tab->isVisible() && !tab->isChecked())
        tab->trigger();
    const int row = state.value(2).toInt();
    // The new comparison can have fewer scans than the one the state came from, so a row beyond
    // the list is dropped and the current row stays.
    if (row >= 0 && row < m_fingersLegend->count())
        m_fingersLegend->setCurrentRow(row);
    const int finger = state.value(1).toInt();
    // Qt reports a tab number out of range as not enabled, so this one test covers both a disabled
    // finger and a number that does not exist.
    if (ui().FingersTab->isTabEnabled(finger))
        ui().FingersTab->setCurrentIndex(finger);
}

QString FullComparison::diagramZonesLegend()
{
    // One row: a colour cell and its caption per zone, from the lowest to the highest.
    const std::pair<const char *, const char *> zones[] = {
        { "#e6859f", QT_TRANSLATE_NOOP("CompareWindow", "Very low") },
        { "#f0ba8a", QT_TRANSLATE_NOOP("CompareWindow", "Low") },
        { "#b3d79c", QT_TRANSLATE_NOOP("CompareWindow", "Optimal") },
        { "#fbf9d2", QT_TRANSLATE_NOOP("CompareWindow", "High") },
        { "#fcf5a5", QT_TRANSLATE_NOOP("CompareWindow", "Very High") },
    };
    QString cells;
    for (const auto &zone : zones) {
        // The spacer cell goes before each zone except the first, so five zones get four gaps.
        if (!cells.isEmpty())
            cells += QStringLiteral("<td>&nbsp;&nbsp;</td>");
        // The caption is escaped because a translation with "<" or "&" would otherwise be read as
        // markup. nowrap keeps a caption of two words on one line.
        cells += QStringLiteral("<td width=\"15\" bgcolor=\"%1\">&nbsp;</td><td nowrap>&nbsp;%2</td>")
                     .arg(QString::fromLatin1(zone.first), compareText(zone.second).toHtmlEscaped());
    }
    return QStringLiteral("<html><head/><body><table align=\"center\" border=\"0\" cellspacing=\"0\" "
                          "cellpadding=\"0\"><tr>%1</tr></table></body></html>")
        .arg(cells);
}

QWidget *FullComparison::holdDiagram(QWidget *diagram, QLabel *caption, QLabel *legend)
{
    // The diagram with its captions below it, beside the legend list in the splitter the diagram
    // was made in. A diagram made elsewhere keeps its place in its parent (a holder without a
    // parent would come up as a window of its own).
    QWidget *parent = diagram->parentWidget();
    auto *splitter = qobject_cast<QSplitter *>(parent);
    // The holder is made as a child of the diagram's old parent, so that it takes over the
    // diagram's place and is deleted with that parent.
    auto *holder = new QWidget(parent);
    holder->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto *layout = new QVBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // This has to happen while the diagram is still in its old place: once the holder's layout
    // takes it, the old layout has nothing left to replace. replaceWidget() hands back the old
    // layout item, which belongs to the caller and is deleted here; the diagram itself is not
    // touched by that.
    if (splitter)
        splitter->insertWidget(0, holder);
    else if (parent && parent->layout())
        delete parent->layout()->replaceWidget(diagram, holder);
    // Adding a widget to the layout makes it a child of the holder, so the diagram leaves the
    // splitter, and a caption made without a parent gets its owner.
    layout->addWidget(diagram);
    if (caption)
        layout->addWidget(caption);
    if (legend)
        layout->addWidget(legend);
    // Qt does not show a child by itself when it is added to a parent that is already visible. A
    // holder without a parent is left hidden.
    if (parent)
        holder->show();
    // The numbers act as shares of the real width, 5 to 1: at 900 pixels the diagram gets about
    // 750 and the legend 150. They are set last because the steps above changed the splitter's
    // children.
    if (splitter)
        splitter->setSizes({ 1000, 200 });
    return holder;
}

// The keys are those in the "key" property of the tab actions. Tabs without an entry, such as
// "compare" and "neurodynamic", give null, which showTab and keepLegendTitlesWhole both accept.
LegendWidget *FullComparison::tabLegend(const QString &key) const
{
    if (key == QLatin1String("lifestyle"))
        return m_lifestyleView->getLegendWidget();
    if (key == QLatin1String("enneagram"))
        return m_radarView->getLegendWidget();
    if (key == QLatin1String("fullscan"))
        return m_auraView->getLegendWidget();
    if (key == QLatin1String("chakras"))
        return m_chakraView->getLegendWidget();
    if (key == QLatin1String("analysis"))
        return m_analysisColumn->getLegendWidget();
    if (key == QLatin1String("diagrams"))
        return m_areaDiagram->getLegendWidget();
    if (key == QLatin1String("diagramj"))
        return m_energyDiagram->getLegendWidget();
    if (key == QLatin1String("balance"))
        return m_balanceLegend;
    if (key == QLatin1String("graphs"))
        return m_graphsLegend;
    if (key == QLatin1String("fingers"))
        return m_fingersLegend;
    if (key == QLatin1String("doshas"))
        return m_doshasView->getLegendWidget();
    return nullptr;
}

void FullComparison::showTab(QWidget *page, const QString &key)
{
    ui().EnFieldStackedWidget->setCurrentWidget(page);
    if (LegendWidget *legend = tabLegend(key))
        legend->setFocus(Qt::OtherFocusReason);
}

QAction *FullComparison::tabAction(const QString &key) const
{
    // Finds hidden tabs too, since it goes through the bar's actions and not its visible buttons.
    // reloadChakrasNames, finish and exportData use the result without a test, so the bar must
    // hold an action for each key they ask for.
    for (QAction *action : ui().EnFieldToolBar->actions()) {
        if (action->property("key").toString() == key)
            return action;
    }
    return nullptr;
}

QList<std::tuple<QString, QIcon, QString>> FullComparison::tabActions() const
{
    QList<std::tuple<QString, QIcon, QString>> list;
    for (QAction *action : ui().EnFieldToolBar->actions()) {
        const QString key = action->property("key").toString();
        // Actions without a key, such as separators, are no tabs. The list keeps the order of the
        // bar and includes hidden tabs.
        if (!key.isEmpty())
            list.append(std::make_tuple(action->text(), action->icon(), key));
    }
    return list;
}

void FullComparison::reloadTabs()
{
    // The setting is read as a list of pairs and not as a map, because the order of the tabs is
    // part of what it stores.
    const QList<QPair<QString, bool>> pairs
        = AppConfig::instance()->keyValue<bool>(QStringLiteral("viewCompare/tabs"));
    reorderToolBarActions(ui().EnFieldToolBar, pairs);
    activateFirstvisibleAction(m_tabGroup->actions(), true);
    correctToolBar(ui().EnFieldToolBar, true);
}

void FullComparison::updateChakrasView()
{
    m_chakraView->loadFromConfig(QStringLiteral("chakrawidget"));
    m_chakraView->update();
    // The view has just taken its settings from the configuration, so the switches are brought
    // into line with it. setChecked() does not send clicked, so their handlers do not run and the
    // names have to be reloaded explicitly below.
    m_coloredViewButton->setChecked(!m_chakraView->simpleView());
    m_nervousCentersButton->setChecked(m_chakraView->onlyCenters());
    reloadChakrasNames();
}

void FullComparison::reloadChakrasNames()
{
    const bool centers = m_chakraView->onlyCenters();
    QAction *action = tabAction(QStringLiteral("chakras"));
    action->setText(centers ? CompareWindow::tr("Nervous centers") : CompareWindow::tr("Chakras"));
    action->setToolTip(action->text());
    m_alignmentChart->setPlotName(centers ? CompareWindow::tr("Nervous centers alignment")
                                          : CompareWindow::tr("Chakras alignment"));
    // One mark per chakra, in the order of items(). add() gives the plot its values in the order
    // of chakras(), and marks and values meet by position only, so the two orders must agree.
    // Without an instance the list stays empty.
    QStringList marks;
    if (ChakraInformation *info = ChakraInformation::instance()) {
        for (const ChakraInfo *entry : info->items())
            marks.append(centers ? entry->nameCenter() : entry->name());
    }
    m_energyBalancePlot->setMarkLabels(marks);
    m_energyBalancePlot->fullUpdate();
}

void FullComparison::currentAuraSelectionChanged(int finger, int sector)
{
    if (!m_auraDetails)
        return;
    // Cleared before the test, so that a lost selection, reported as sector -1, leaves the panel
    // empty and not with the last sector's values.
    m_auraDetails->clearAll();
    if (sector == -1)
        return;
    // The view counts its data sets, not the scans. If scan 1 of 0, 1 and 2 has no energy field,
    // m_auraScans holds 0 and 2, and the selected set 1 means scan 2.
    const int i = m_auraScans.scan(m_auraView->getSelectedAuraData());
    if (i >= 0 && i < files().size())
        m_auraDetails->showFingerSector(files()[i]->fingerParams(false)->get(FingerType::Type(finger)),
                                        sector);
}

void FullComparison::currentDiagramILegendRowChanged(int row)
{
    // The legend lists the diagram's data sets, not every scan.
    const int scan = m_energyScans.scan(row);
    // Covers an empty legend and a row that shows no scan. The label is hidden so that the reserve
    // of the scan shown before does not stay on screen.
    if (scan < 0 || scan >= files().size()) {
        m_energyReserveLabel->hide();
        return;
    }
    // Rounded to the nearest whole number, halves away from zero: 45.5 becomes 46. The test below
    // sees the rounded number, so -0.4 counts as 0 and is shown, while -0.5 becomes -1 and hides
    // the label.
    const long r = std::lround(files()[scan]->diagramParams(false)->hs());
    if (r < 0) {
        m_energyReserveLabel->hide();
        return;
    }
    // arg() replaces only the "%1"; the last "%" stays as the percent sign, so 46 gives "Energy
    // reserve* 46%".
    m_energyReserveLabel->setText(CompareWindow::tr("Energy reserve* %1%").arg(r));
    m_energyReserveLabel->show();
}

void FullComparison::clickedOnDiagram(const DiagramWidget *diagram, FingerType::Type finger, int sector)
{
    // The diagram's data sets are the scans that had one, not every scan.
    const DataSetScans &scans = diagram == m_areaDiagram ? m_areaScans : m_energyScans;
    // Each diagram has its own record, since a scan can be in one and not in the other. A
    // selection that is none of the recorded sets is passed on as -1.
    viewFinger(scans.scan(diagram->getSelectedDiagram()), finger, sector);
}

void FullComparison::currentBalanceLegendRowChanged(int row)
{
    // This legend is a copy of the fingers legend, which has a row for every scan, so here the row
    // is the scan's number and needs no translation. The row -1 is ignored, and the view keeps
    // what it shows.
    if (row >= 0 && row < files().size())
        m_balanceView->load(files()[row], false);
}

void FullComparison::clickedOnEnneagram(int index)
{
    if (files().isEmpty())
        return;
    // The title and the description are taken from the first scan, whichever scan the click was
    // on.
    const EnneagramParams *params = files().first()->enneagramParams();
    DialogSeam::information(m_window, params->title(index), params->fullDescription(index), QMessageBox::Ok);
}

void FullComparison::reset()
{
    m_auraView->reset();
    m_chakraView->reset();
    m_analysisColumn->reset();
    m_doshasView->reset();
    m_lifestyleView->reset();
    m_radarView->reset();
    m_areaDiagram->reset();
    m_energyDiagram->reset();
    for (BarChartWidget *chart :
         { m_leftEnergyChart, m_frontEnergyChart, m_rightEnergyChart, m_alignmentChart })
        chart->reset();
    m_compareFields->reset();
    // The records have to be emptied together with their views. If an old record of two sets
    // stayed, the next scan would be noted as set 2 while the view counts it as set 0.
    m_auraScans.clear();
    m_areaScans.clear();
    m_energyScans.clear();
    m_energyBalancePlot->removeAllPlots();
    m_fingersLegend->clear();
    clearFingerViews();
}

void FullComparison::add(int k)
{
    const DataFile *doc = files()[k];
    const QString &label = labels()[k];
    const QString comments = doc->comments();
    // Every scan gets a row here, whatever the views below make of it, so a row number in this
    // legend is always a scan number.
    m_fingersLegend->addLegendItem(findSuitableColor(k), label, comments);
    // Each view takes the scan's own colour: a view without a data set for an earlier scan would
    // otherwise give this one the colour of that scan.
    const bool aura = m_auraView->load(doc, label, false, k);
    // Noted only after a successful load and before the next one, which keeps the position in the
    // record equal to the view's data set number.
    if (aura)
        m_auraScans.added(k);
    // The balance plot gets its values only for a scan that the chakra view took. The colour is
    // read from the set just added, so the scan has the same colour in both.
    if (m_chakraView->load(doc, label, false, k)) {
        QVector<double> values;
        for (const ChakraParam *chakra : doc->chakraParams(false)->chakras())
            values.append(chakra->value());
        m_energyBalancePlot->addNewPlot(values, m_chakraView->chakraData().last().color);
    }
    if (m_areaDiagram->load(doc, label, false, false, k))
        m_areaScans.added(k);
    if (m_energyDiagram->load(doc, label, true, false, k))
        m_energyScans.added(k);
    if (aura) {
        // Relies on load() leaving the set it has just added selected.
        const int i = m_auraView->getSelectedAuraData();
        // The scan's own index, so that a bar keeps its scan's colour and legend row when an
        // earlier scan has no energy field and so no bar here.
        m_leftEnergyChart->addValue(label, m_auraView->imageInfo(i, 0).energy, comments, k);
        // Images 0, 1 and 2 of the data set feed the left, front and right chart, in that order.
        m_frontEnergyChart->addValue(label, m_auraView->imageInfo(i, 1).energy, comments, k);
        m_rightEnergyChart->addValue(label, m_auraView->imageInfo(i, 2).energy, comments, k);
    }
    // Added for every scan, also one without an energy field, so this chart can have more bars
    // than the three energy charts. The index k keeps the colours in step.
    m_alignmentChart->addValue(label, doc->chakraParams(false)->midAlign(), comments, k);
    // The fields are read from the energy field view, so a scan that the view did not take has
    // nothing to add.
    if (aura)
        m_compareFields->add(doc, m_auraView);
    m_doshasView->load(doc, label, k);
    m_lifestyleView->load(doc, label, k);
    m_radarView->load(doc, label, k);
    m_radarView->removeEmptyItems();
    // The order of the two operands matters: the column has to load the scan even when there is no
    // energy field, and with "aura" first it would be skipped. The correction needs both, as it
    // writes the analysis energy into the energy field's last set.
    if (m_analysisColumn->load(doc, label, false, k) && aura) {
        m_auraView->correctLastAuraData(doc->fingerParams(false), doc->analysisParams(false)->energy());
        // The fields were filled before the correction, so they have to take the corrected values
        // over from the view.
        m_compareFields->correctAuraData(m_auraView);
    }
    // The front bar was added before the correction above, so its energy is read again. Where
    // nothing was corrected, the same value is written once more.
    if (aura)
        m_frontEnergyChart->changeValue(m_auraView->imageInfo(m_auraView->getSelectedAuraData(), 1).energy,
                                        -1);
}

void FullComparison::finish()
{
    m_auraView->prepareAll();
    m_chakraView->prepareAll();
    m_energyBalancePlot->fullUpdate();
    m_analysisColumn->prepareAll();
    m_areaDiagram->prepareAll();
    m_energyDiagram->prepareAll();
    m_doshasView->prepareAll();
    m_lifestyleView->prepareAll();
    m_radarView->prepareAll();
    for (BarChartWidget *chart :
         { m_leftEnergyChart, m_frontEnergyChart, m_rightEnergyChart, m_alignmentChart })
        chart->prepareAll();
    m_compareFields->prepareAll();
    m_graphsLegend->setCurrentRow(0);
    // The copy comes before the row is chosen: selecting row 0 is what loads the first scan into
    // the balance view, through currentBalanceLegendRowChanged.
    m_balanceLegend->assign(m_fingersLegend);
    m_balanceLegend->setCurrentRow(0);
    m_fingersLegend->setCurrentRow(0);
    // Done only now because the width is measured from the labels, and the legends have all their
    // rows only after the last scan and the copy above.
    for (const char *key : { "lifestyle", "enneagram", "fullscan", "chakras", "analysis", "diagrams",
                             "diagramj", "balance", "graphs", "fingers", "doshas" })
        keepLegendTitlesWhole(tabLegend(QString::fromLatin1(key)));

    ui().StatisticsButton->hide();
    const std::pair<const char *, bool> optional[] = { { "doshas", !m_doshasView->empty() },
                                                       { "lifestyle", !m_lifestyleView->empty() },
                                                       { "enneagram", !m_radarView->empty() } };
    // A tab is shown if its view got data and the tab is not marked hidden. Both are checked anew
    // for each comparison, so a tab that was empty last time can come back.
    for (const auto &entry : optional) {
        QAction *action = tabAction(QString::fromLatin1(entry.first));
        action->setVisible(entry.second && !action->property("hidden").toBool());
    }
    // Set before a tab is chosen, so that a hidden Neurodynamic tab is never the one activated.
    QAction *neurodynamic = tabAction(QStringLiteral("neurodynamic"));
    neurodynamic->setVisible(files().size() >= NeuroReport::MinimumScans
                             && !neurodynamic->property("hidden").toBool());
    ui().VEexpTypesViewWidget->setCurrentIndex(CompareWindow::EnFieldPage);
    // False when no tab is left to activate. The pages, the tool bar and the report button are
    // then hidden together, so no page stays without its tab.
    const bool visible = activateFirstvisibleAction(m_tabGroup->actions(), false);
    ui().EnFieldStackedWidget->setVisible(visible);
    ui().EnFieldToolBar->setVisible(visible);
    ui().ReportButton->setVisible(visible);
    calcNeurodynamic();
}

QString FullComparison::pictureName(QString *suffix) const
{
    // Only the two diagram tabs set a suffix, so it is emptied first; otherwise a caller's earlier
    // text would stay for the other tabs.
    suffix->clear();
    // With no checked tab the key is empty, matches none of the cases and ends in the empty name
    // below.
    const QString key
        = m_tabGroup->checkedAction() ? m_tabGroup->checkedAction()->property("key").toString() : QString();
    const QString actionText
        = m_tabGroup->checkedAction() ? m_tabGroup->checkedAction()->text().toLower() : QString();
    if (key == QLatin1String("fullscan"))
        return CompareWindow::tr("Compare energy field");
    if (key == QLatin1String("chakras") || key == QLatin1String("doshas") || key == QLatin1String("lifestyle")
        || key == QLatin1String("enneagram"))
        return CompareWindow::tr("Compare %1").arg(actionText);
    if (key == QLatin1String("analysis"))
        return CompareWindow::tr("Compare %1").arg(compareUserName("view", "analysis_header").toLower());
    if (key == QLatin1String("diagrams") || key == QLatin1String("diagramj")) {
        *suffix = key == QLatin1String("diagrams") ? QStringLiteral(" S") : QStringLiteral(" J");
        return CompareWindow::tr("Compare diagram");
    }
    if (key == QLatin1String("balance"))
        return CompareWindow::tr("Balance %1").arg(m_balanceView->getCurrentSystem().toLower());
    if (key == QLatin1String("graphs"))
        return CompareWindow::tr("Graphs");
    // An empty comparison of fields has no name, like the tabs that are not listed here.
    if (key == QLatin1String("compare") && !m_compareFields->isEmpty())
        return CompareWindow::tr("Compare fields");
    return QString();
}

bool FullComparison::savePicture(const QString &path)
{
    const QSize size(-1, -1);
    const QString key
        = m_tabGroup->checkedAction() ? m_tabGroup->checkedAction()->property("key").toString() : QString();
    // The view's present palette is passed on, so the picture has the colours seen on screen.
    if (key == QLatin1String("fullscan"))
        return m_auraView->saveAsPicture(path, size, true, true, m_auraView->imagePalette());
    if (key == QLatin1String("chakras"))
        return m_chakraView->saveAsPicture(path, size, true, true);
    if (key == QLatin1String("analysis"))
        return m_analysisColumn->saveAsPicture(path, size, true);
    if (key == QLatin1String("diagrams"))
        return m_areaDiagram->saveAsPicture(path, size, true);
    if (key == QLatin1String("diagramj"))
        return m_energyDiagram->saveAsPicture(path, size, true);
    if (key == QLatin1String("balance"))
        return m_balanceView->saveAsPicture(path, false);
    if (key == QLatin1String("graphs")) {
        // The page has no single widget that draws all of it, so the four charts and their legend
        // are rendered one by one, in page order, and joined into one picture.
        QVector<QPixmap> parts;
        for (BarChartWidget *chart :
             { m_leftEnergyChart, m_frontEnergyChart, m_rightEnergyChart, m_alignmentChart })
            parts.append(chart->getAsPicture(size));
        parts.append(m_graphsLegend->getAsPicture(1.0, true));
        return joinPixmaps(parts, false, 0, Qt::white, Qt::AlignLeft | Qt::AlignTop).save(path, "PNG");
    }
    if (key == QLatin1String("compare"))
        return m_compareFields->saveAsPicture(path);
    if (key == QLatin1String("doshas"))
        return m_doshasView->saveAsPicture(path, size, true);
    if (key == QLatin1String("lifestyle"))
        return m_lifestyleView->saveAsPicture(path, size, true);
    if (key == QLatin1String("enneagram"))
        return m_radarView->saveAsPicture(path, size, true, true);
    // Reached by tabs without a picture of their own here and when no tab is checked. The caller
    // gets the same answer as for a picture that could not be written.
    return false;
}

// The chakra tab's text and the view's mode are both passed on, so the table speaks of chakras or
// nervous centers just as the tab does at that moment.
void FullComparison::exportData()
{
    // The same sections dialog and writer as the results window, over every compared scan.
    EnergyWindow::exportData(
        m_window, tabAction(QStringLiteral("chakras"))->text(), m_chakraView->onlyCenters(),
        CompareWindow::getFileName(CompareWindow::tr("Compare parameters"), QStringLiteral("csv"), QString()),
        files());
}
