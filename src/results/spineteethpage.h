#pragma once

// The vertebrae and teeth pages of the full-scan window: the spine and dental pictures, the text
// of the chosen vertebra or tooth, the spine's energy bar and the two energy plots. The window
// builds it once with its form and fills it from each scan it shows; the page reads the scan the
// window shows (its host's document). GUI thread only.

#include <QImage>
#include <QObject>
#include <QPixmap>

class EnergyBalancePlot;
class EnergyWindow;
class OrgansParams;
class QScrollArea;
class QSize;
class SEBContainerWidget;
class TeethWidget;
class Ui_EnergyWindow;
class VertebrasWidget;

class SpineTeethPage : public QObject
{
    Q_OBJECT

public:
    SpineTeethPage(EnergyWindow *host, Ui_EnergyWindow *form);

    // Fill the pages from the organ results of the shown scan; false when the scan has no spine
    // (no teeth), which leaves that page to be hidden.
    bool loadSpine(bool female);
    bool loadTeeth();
    // Index 0 is the whole spine, k the k-th vertebra; outside the list nothing changes.
    void showVertebra(int index);
    // An index outside the teeth leaves the tooth text unchanged.
    void showTooth(int index);

    // The spine (dental) picture without the selection, which stays as it was, for the summary
    // card and the report.
    QPixmap spinePicture(const QSize &size, double scale) const;
    QPixmap teethPicture(const QSize &size, double scale) const;
    // The vertebrae page as "Save as picture" keeps it: the spine with its whole organ list (laid
    // out at its full height, without a scroll bar, whatever the window's size), the energy bar
    // and plot, and the zone legend under them.
    QImage spinePagePicture() const;

    VertebrasWidget *spine() const { return m_vertebras; }
    SEBContainerWidget *spineBars() const { return m_vertebrasBars; }
    EnergyBalancePlot *spinePlot() const { return m_vertebrasPlot; }
    TeethWidget *teeth() const { return m_teeth; }
    EnergyBalancePlot *teethPlot() const { return m_teethPlot; }

private:
    const OrgansParams *organs() const;

    EnergyWindow *m_host;
    Ui_EnergyWindow *m_ui;
    VertebrasWidget *m_vertebras = nullptr;
    SEBContainerWidget *m_vertebrasBars = nullptr;
    QScrollArea *m_vertebrasOrgans = nullptr;
    EnergyBalancePlot *m_vertebrasPlot = nullptr;
    TeethWidget *m_teeth = nullptr;
    EnergyBalancePlot *m_teethPlot = nullptr;
};
