#pragma once

// Box-and-whisker glyphs on the marks of a symbolic axis: vertical boxes (symbolic X, numeric Y)
// or horizontal ones (numeric X, symbolic Y). A box with a negative box extent shows no box, one
// with a negative whisker extent no whiskers; a centre of c_NULL_VALUE leaves its slot empty.

#include "qplotbase.h"

class QPlotBoxWhiskers : public QPlotBase
{
public:
    static constexpr double c_NULL_VALUE = 9.9e100;

    QPlotBoxWhiskers(const QString &name, const QPen &pen);

    void addPoint(double value, double upperBox, double lowerBox, double upperWhisker, double lowerWhisker,
                  const QColor &color = QColor(), const QMap<QString, QVariant> &data = {});
    void setMinimalProportion(int proportion) { m_minimalProportion = proportion < 2 ? 1 : proportion; }
    int getMinimalProportion() const { return m_minimalProportion; }
    const QVector<PlotWhiskerValue> &points() const { return m_points; }

    int getPointsNumber() const override { return int(m_points.size()); }
    void drawLegend(QPainter &painter, QRect rect) override;
    void draw(QPainter &painter, QPlotAxis *xAxis, QPlotAxis *yAxis, QPoint axisPositions, QRect area,
              int sameTypeCount, int sameTypeIndex) override;
    bool getPlotValue(int x, int y, PlotValue &out) const override;

    virtual void drawRectangle(QPainter &painter, QRect rect);
    virtual void drawLine(QPainter &painter, int x1, int y1, int x2, int y2);
    virtual void drawCircle(QPainter &painter, int x, int y, int radius);

    QColor whiskersColor; // whiskers, caps and value texts; invalid paints black

private:
    void drawVertical(QPainter &painter, const QPlotAxis *yAxis, QRect area, int xMarks, int count,
                      int position);
    void drawHorizontal(QPainter &painter, const QPlotAxis *xAxis, QRect area, int yMarks, int count,
                        int position);
    void drawValueText(QPainter &painter, const PlotValue &value, const QPlotAxis *axis, int centre,
                       int level);

    QVector<PlotWhiskerValue> m_points;
    int m_minimalProportion = 3;
};
