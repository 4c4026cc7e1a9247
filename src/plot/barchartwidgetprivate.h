#pragma once

// Data and painting of BarChartWidget. The scale is PlotGeometry::barChartScale: a bar wholly
// outside the bar area (below a rounded lower end, or negative on a scale from zero) is skipped
// with its text. The values are read from the texts at the bars: there is no value axis.

#include <QColor>
#include <QPixmap>
#include <QString>
#include <QVector>

class QPainter;

struct BarChartInfo
{
    QColor color;
    QString name;
    double value = 0;
    QString comment;
    // The legend row and colour number of the bar: the data set it shows, which is not its
    // position once a chart leaves out data sets that lack its value.
    int row = 0;
};

class BarChartWidgetPrivate
{
public:
    void reset();
    // The bar's colour is the data-set colour of `row` (-1: the next position); the new bar becomes
    // the highlighted one.
    void addValue(const QString &name, double value, const QString &comment, int row = -1);
    // Index -1: the last bar; an index outside the bars changes nothing.
    void changeValue(double value, int index);
    void setPlotName(const QString &name) { m_plotName = name; }
    void setPrecission(int precission) { m_precission = precission; }
    void setNormalized(bool on) { m_normalized = on; }
    void setFromZero(bool on) { m_fromZero = on; }
    bool getFromZero() const { return m_fromZero; }
    void setSelectedChartData(int index) { m_selected = index; }
    int getSelectedChartData() const { return m_selected; }
    // The bar shown in legend row `row`; -1 when no bar is.
    int barOfRow(int row) const;
    int getChardDataCount() const { return int(m_bars.size()); }
    const BarChartInfo *getBarChartInfo(int index) const;

    void paintTo(QPainter &painter, const QRect &rect, const QColor &textColor) const;
    // A negative width or height gives 500 x 500; white, dark gray texts.
    QPixmap getAsPicture(QSize size) const;
    bool saveAsPicture(const QString &fileName, QSize size) const;

    // The bar rectangles of the last paint (null for bars that were not drawn).
    const QVector<QRect> &barRects() const { return m_barRects; }
    int zeroRow() const { return m_zeroRow; }

private:
    int m_selected = -1;
    QVector<BarChartInfo> m_bars;
    QString m_plotName;
    int m_gapPercent = 16;
    int m_precission = 0;
    bool m_normalized = true;
    bool m_fromZero = false;
    mutable QVector<QRect> m_barRects;
    mutable int m_zeroRow = 0;
};
