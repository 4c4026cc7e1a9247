#pragma once

// The three doshas of one or several scans: an icon and a zone bar per dosha, one bar row per
// loaded scan. A click on an icon or a row opens the dosha's description with that scan's values.

#include <QList>
#include <QVector>
#include <QWidget>

#include <array>

class DataFile;
class HZonesBarWidget;
class LegendWidget;
class SimpleImagePanel;

struct DoshaDataSet
{
    std::array<double, 3> value {};
    std::array<double, 3> dev {};
    std::array<double, 3> perc {};
};

class DoshasWidget : public QWidget
{
    Q_OBJECT

public:
    explicit DoshasWidget(QWidget *parent = nullptr);

    static DoshasWidget *createDoshasContainerWidget(QWidget *parent, bool withLegend);

    // `colour`: the rows' colour number, as HZonesBarWidget::addValue takes it.
    bool load(const DataFile *file, const QString &title, int colour = -1);
    void reset();
    bool empty() const { return m_dataSets.isEmpty(); }
    const QList<DoshaDataSet> &dataSets() const { return m_dataSets; }
    void prepareAll();
    LegendWidget *getLegendWidget() const;
    HZonesBarWidget *getBar(int index) const;
    SimpleImagePanel *getIcon(int index) const;
    void setShowIcons(bool show);
    int getSuitableVertSize() const;
    QPixmap getAsPicture(QSize size, double scale, bool withComments);
    bool saveAsPicture(const QString &fileName, QSize size, bool withComments);
    QPixmap getReportPixmap(const QSize &size);

    static constexpr int DoshaCount = 3;

private slots:
    void clicked(int doshaIndex, int index);

private:
    QVector<HZonesBarWidget *> m_bars;
    QList<DoshaDataSet> m_dataSets;
    bool m_showIcons = true;
    int m_iconSize = 64;
};
