#pragma once

// The lifestyle spheres of several scans as one zone bar per sphere over the sphere's norm band;
// every loaded scan adds one row to each bar.

#include <QVector>
#include <QWidget>

class AnalysisZones;
class DataFile;
class HZonesBarWidget;
class LegendWidget;

class LifestyleCompareWidget : public QWidget
{
    Q_OBJECT

public:
    explicit LifestyleCompareWidget(QWidget *parent = nullptr);

    static LifestyleCompareWidget *createLifestyleContainerWidget(QWidget *parent, bool withLegend);
    // The zones of one sphere: below, inside and above its norm band (low, high), one per status name.
    static void fillNormZones(AnalysisZones &zones, double low, double high, const QStringList &names);

    // `colour`: the rows' colour number, as HZonesBarWidget::addValue takes it.
    bool load(const DataFile *file, const QString &title, int colour = -1);
    void reset();
    bool empty() const;
    void prepareAll();
    LegendWidget *getLegendWidget() const;
    HZonesBarWidget *getBar(int index) const
    {
        return index >= 0 && index < m_bars.size() ? m_bars.at(index) : nullptr;
    }
    int getSuitableVertSize() const;
    QPixmap getAsPicture(QSize size, double scale, bool withComments);
    bool saveAsPicture(const QString &fileName, QSize size, bool withComments);

private:
    QVector<HZonesBarWidget *> m_bars;
};
