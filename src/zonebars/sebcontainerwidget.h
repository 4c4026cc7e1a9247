#pragma once

// The column of five zone bars that shows a full scan's summary figures: stress, energy, organ
// disbalance (left against right energy domination), resilience and energy reserve, each over the
// reference zones of its figure. Several scans overlay as one row each; the last three bars hide
// when they carry no value; all bars share one legend; the visible bars render as one picture.

#include <QPixmap>
#include <QVector>
#include <QWidget>

class DataFile;
class HZonesBarWidget;
class LegendWidget;

class SEBContainerWidget : public QWidget
{
    Q_OBJECT
public:
    explicit SEBContainerWidget(bool fullEnergy, QWidget *parent = nullptr);

    static SEBContainerWidget *createSEBContainerWidget(QWidget *parent, bool withLegend, int index);

    // `colour`: the rows' colour number, as HZonesBarWidget::addValue takes it.
    bool load(const DataFile *file, const QString &name, bool after, int colour = -1);
    void addValue(int bar, const QString &name, double value, const QString &comments, const QColor &color);
    void reset();
    void calcAll();
    void prepareAll();
    LegendWidget *getLegendWidget() const;
    bool isVisibleWidget(int index) const;
    bool isVisibleWidget(HZonesBarWidget *bar) const;
    void setVisibleWidget(int index, bool visible);
    void setVisibleAll(bool visible);

    HZonesBarWidget *stressBar() const { return m_barStress; }
    HZonesBarWidget *energyBar() const { return m_barEnergy; }
    HZonesBarWidget *organsDisbalanceDominationBar() const { return m_barDisbalance; }
    HZonesBarWidget *resilienceBar() const { return m_barResilience; }
    HZonesBarWidget *energyReserveBar() const { return m_barEnergyReserve; }

    int getSuitableVertSize() const;
    QPixmap getAsPicture(QSize size, double scale, bool withComments) const;
    bool saveAsPicture(const QString &fileName, QSize size, bool withComments) const;
    QPixmap getReportPixmap(const QSize &size) const;

private:
    bool takesPart(int index) const;

    HZonesBarWidget *m_barStress;
    HZonesBarWidget *m_barEnergy;
    HZonesBarWidget *m_barDisbalance;
    HZonesBarWidget *m_barResilience;
    HZonesBarWidget *m_barEnergyReserve;
    QVector<bool> m_visibleFlags;
    QVector<HZonesBarWidget *> m_bars;
};
