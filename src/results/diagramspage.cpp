// The organ diagrams page of the full-scan window.

#include "diagramspage.h"

#include "colortable.h"
#include "datafile.h"
#include "diagramparams.h"
#include "diagramwidget.h"
#include "energywindow.h"
#include "programcolors.h"
#include "ui_energywindow.h"
#include "utils.h"

#include <QLabel>
#include <QToolButton>

#include <cmath>

namespace {

// Sector highlights of one circle: how far each organ's deviation from the optimum lies from
// the mean deviation.
QVector<DiagramSector> deviationSectors(const QVector<DiagramValue> &values,
                                        const QVector<DiagramValue> &optimal)
{
    QVector<DiagramSector> result;
    // The lists may differ in length, so only indexes present in both are compared; if either is
    // empty, there are no highlights.
    const int n = qMin(values.size(), optimal.size());
    if (n == 0)
        return result;
    QVector<double> d(n);
    double mean = 0;
    for (int j = 0; j < n; ++j) {
        d[j] = values.at(j).value - optimal.at(j).value;
        mean += d[j];
    }
    mean /= n;
    // The mean is the divisor below. When deviations cancel out, such as 3 and -3, no ratio can be
    // formed and no sector is highlighted.
    if (std::fabs(mean) <= 1e-12)
        return result;
    for (int j = 0; j < n; ++j) {
        // Deviations 2, 4 and 0 have mean 2 and give r = 0, 1 and -1: green, yellow and red.
        // Dividing by the signed mean gives -2, -4 and 0 the same colours, so yellow marks a
        // deviation well beyond the mean in the mean's own direction.
        const double r = (d[j] - mean) / mean;
        QColor color = r >= 0.9 ? ProgramColors::PYellow
                                : (r <= -0.9 ? ProgramColors::PRed : ProgramColors::PLightGreen);
        color.setAlpha(64);
        result.append(DiagramSector { color, j });
    }
    return result;
}

} // namespace

DiagramsPage::DiagramsPage(EnergyWindow *host, Ui_EnergyWindow *form)
    : QObject(host)
    , m_ui(form)
{
    m_area = DiagramWidget::createDiagramWidget(false, m_ui->AreaDiagramPage, false, -1);
    m_energy = DiagramWidget::createDiagramWidget(true, m_ui->EnergyDiagramPage, false, 0);
}

bool DiagramsPage::load(DataFile *document, const QString &title)
{
    // setChecked() does not emit clicked(), the signal the window's button handlers follow, so
    // each diagram is reset here along with its button.
    m_ui->OptimalHealthStatusButton->setChecked(false);
    m_area->reset();
    m_ui->OptimalEnergyStatusButton->setChecked(false);
    m_energy->reset();
    const bool loaded
        = m_area->load(document, title, false, false) && m_energy->load(document, title, true, false);
    // The energy diagram goes back to its plain state (the health overlay off) for a scan without
    // diagrams too, so that the next one does not open with the overlay button still pressed.
    m_energy->load(document, title, false, false);
    m_energy->setSelectedDiagram(0);
    m_energy->setDiagramColor(0, ProgramColors::PRed);
    m_energy->setDiagramColor(1, findSuitableColor(0));
    m_energy->setDiagramPenWidth(1, 3);
    m_energy->scaleDiagram(1, 4.0, 1.6666666666666667);
    // Unchecking the button does not run its click handler either, so the overlay is switched off
    // explicitly.
    m_ui->ShowHealthStatusButton->setChecked(false);
    setHealthOverlay(false);
    const QVector<DiagramDataSet> &sets = m_energy->diagramData();
    QVector<DiagramSector> left;
    QVector<DiagramSector> right;
    // Set 1 serves as the optimum for set 0, side by side; with fewer than two sets both lists
    // stay empty.
    if (sets.size() >= 2) {
        left = deviationSectors(sets.at(0).leftValues, sets.at(1).leftValues);
        right = deviationSectors(sets.at(0).rightValues, sets.at(1).rightValues);
    }
    // Passed on even when empty, so that sectors computed for the previous scan are not left in
    // place.
    m_energy->setSelectedSectors(left, true);
    m_energy->setSelectedSectors(right, false);
    return loaded;
}

void DiagramsPage::showEnergyReserve(const DataFile *document)
{
    // Rounding comes before the sign test: -0.4 becomes 0 and is shown as 0%, while -0.5 becomes
    // -1 and hides the label.
    const long hs = std::lround(document->diagramParams(false)->hs());
    m_ui->HSLabel->setVisible(hs >= 0);
    if (hs >= 0)
        m_ui->HSLabel->setText(QCoreApplication::translate("EnergyWindow", "Energy reserve* %1%").arg(hs));
}

void DiagramsPage::showArea(bool area)
{
    m_ui->DiagramStack->setCurrentWidget(area ? m_ui->AreaDiagramPage : m_ui->EnergyDiagramPage);
    m_ui->OptimalHealthStatusButton->setVisible(area);
    m_ui->OptimalEnergyStatusButton->setVisible(!area);
    m_ui->ShowHealthStatusButton->setVisible(!area);
}

bool DiagramsPage::areaShown() const
{
    // The stack's current page is the only record of the choice; the window's destructor reads it
    // here to save the setting.
    return m_ui->DiagramStack->currentWidget() == m_ui->AreaDiagramPage;
}

void DiagramsPage::updateAreaOptimum()
{
    m_area->setShowOptimal(m_ui->OptimalHealthStatusButton->isChecked());
}

void DiagramsPage::updateEnergyOptimum()
{
    m_energy->setShowOptimal(m_ui->OptimalEnergyStatusButton->isChecked());
}

void DiagramsPage::updateHealthOverlay()
{
    setHealthOverlay(m_ui->ShowHealthStatusButton->isChecked());
}

void DiagramsPage::setHealthOverlay(bool overlay)
{
    // The overlay consists of diagram 1 and the sectors computed in load(); zones and values are
    // shown only while it is off.
    m_energy->setDiagramVisible(1, overlay);
    m_energy->setShowZones(!overlay);
    m_energy->setShowValues(!overlay);
    m_energy->setShowSelectedSectors(overlay);
}
