#pragma once

// The enneagram of one or several scans as a radar chart: one spoke per type ending in a title
// circle with the selected scan's value, the selected scan as a star of blended wedges and the
// others as outlines. Every axis keeps the type it stands for, so after empty axes are removed a
// title is still paired with its own type's value.

#include <QColor>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QWidget>

class DataFile;
class LegendWidget;

struct RadarItem
{
    QString title;
    QColor color;
    QRectF rect;
    bool hovered = false;
    // Position of the type in a data set's values (type number - 1).
    int type = 0;
};

struct RadarDataSet
{
    QList<double> values;
    QString title;
    QColor color;
    QString comments;
};

// Pure geometry of the chart, checked by tables.
namespace RadarGeometry {
double axisAngle(int j, int n);
double radius(const QSize &size, int circleSize);
QRectF titleRect(const QPointF &centre, double radius, int circleSize, int j, int n);
QPointF valuePoint(const QPointF &centre, double radius, int j, int n, double value);
// Whether neighbouring title circles of n axes stand apart, their 2-pixel outlines included.
bool titlesApart(double radius, int circleSize, int n);
} // namespace RadarGeometry

class RadarDiagramWidget : public QWidget
{
    Q_OBJECT

public:
    explicit RadarDiagramWidget(QWidget *parent = nullptr);

    static RadarDiagramWidget *createRadarChart(QWidget *parent, bool withLegend);

    void reset();
    bool empty() const { return m_dataSets.isEmpty(); }
    int selectedData() const { return m_selectedData; }
    void setSelectedData(int index);
    // `colour` is the data set's colour number (findSuitableColor): a comparison passes the scan's
    // number, so that a scan keeps its colour when an earlier scan lacks the result and so has no
    // data set here; -1 takes the data set's position.
    bool load(const DataFile *file, const QString &title, int colour = -1);
    void removeEmptyItems();
    void prepareAll();
    LegendWidget *getLegendWidget() const { return m_legend; }
    const QList<RadarItem> &items() const { return m_items; }
    const QList<RadarDataSet> &dataSets() const { return m_dataSets; }
    // The value of a data set shown at an axis; 0 where it has none.
    double valueAt(int dataSet, int axis) const;
    void paintTo(QPainter &painter, const QRect &rect, bool dark);
    QPixmap getAsPicture(QSize size, double scale, bool withLegend, bool legendComments);
    bool saveAsPicture(const QString &fileName, QSize size, bool withLegend, bool legendComments);

    static constexpr int DefaultSize = 650;

public slots:
    void currentLegendRowChanged(int currentrow);

signals:
    // The enneagram type (0 to 8) of the clicked title circle.
    void clicked(int index);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void drawTitleCircle(QPainter &painter, int index, int textHeight);
    void paintData(QPainter &painter, const QPointF &centre, double radius, int index, bool selected);
    void repaintItem(const RadarItem &item);

    QList<RadarItem> m_items;
    int m_selectedData = -1;
    QList<RadarDataSet> m_dataSets;
    LegendWidget *m_legend = nullptr;
};
