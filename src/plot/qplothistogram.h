#pragma once

// One bar per value on the marks of a symbolic axis: vertical bars (symbolic X, numeric Y),
// horizontal bars (numeric X, symbolic Y) or mark bars (both symbolic: a value k raises a bar to
// row k). Histograms of one plot sit side by side within each mark's slot unless the frame
// combines them. A value of c_NULL_VALUE leaves its slot empty.

#include "qplotbase.h"

class QPlotHistogram : public QPlotBase
{
public:
    enum ValueAlignType
    {
        AlignAuto = 0
    };
    static constexpr double c_NULL_VALUE = 9.9e100;

    QPlotHistogram(const QString &name, const QPen &pen, const QBrush &brush,
                   ValueAlignType valueAlignType = AlignAuto);

    void addPoint(double value, const QColor &color = QColor(), const QMap<QString, QVariant> &data = {});
    void setPoint(int index, double value, const QColor &color = QColor(),
                  const QMap<QString, QVariant> &data = {});
    // The index must be valid.
    double getPoint(int index) const { return m_points[index].value; }
    const QVector<PlotValue> &points() const { return m_points; }

    int getPointsNumber() const override { return int(m_points.size()); }
    void drawLegend(QPainter &painter, QRect rect) override;
    void draw(QPainter &painter, QPlotAxis *xAxis, QPlotAxis *yAxis, QPoint axisPositions, QRect area,
              int sameTypeCount, int sameTypeIndex) override;
    bool getPlotValue(int x, int y, PlotValue &out) const override;
    virtual void drawBar(QPainter &painter, QRect rect, const PlotValue &value);

    void hideValues() { showValues(false); }
    void setAlwaysAboveValues(bool on) { m_alwaysAboveValues = on; }
    bool getAlwaysAboveValues() const { return m_alwaysAboveValues; }
    ValueAlignType getValueAlignType() const { return m_valueAlignType; }
    void setValueAlignType(ValueAlignType type) { m_valueAlignType = type; }
    // A slot is divided into at least this many bar widths; values below 2 store 1.
    void setMinimalProportion(int proportion) { m_minimalProportion = proportion < 2 ? 1 : proportion; }
    int getMinimalProportion() const { return m_minimalProportion; }
    QBrush getBrush() const { return m_brush; }

    void drawBarAndValue(QPainter &painter, QRect rect, const PlotValue &value, int precision, bool show);
    void drawRotatedBarAndValue(QPainter &painter, QRect rect, const PlotValue &value, int precision,
                                bool show);

protected:
    QBrush m_brush;

private:
    bool m_alwaysAboveValues = false;
    ValueAlignType m_valueAlignType;
    QVector<PlotValue> m_points;
    int m_minimalProportion = 3;
};
