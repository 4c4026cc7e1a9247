#pragma once

// The common part of every plot item. Callers create an item, configure and fill it and hand it to
// QPlotWidget::addPlot, which owns it from then on. The frame asks items to draw themselves into
// its plot area (clipped to it), lists them in its legend and asks them for the value under the
// pointer. Setters only store; the owner repaints the frame.

#include "plotvalue.h"

#include <QBrush>
#include <QMetaType>
#include <QPen>
#include <QPoint>
#include <QRect>
#include <QString>

class QPainter;
class QPlotAxis;

class QPlotBase
{
public:
    // Item kinds: point series draw over each other; bar-like items share each mark's slot.
    enum ItemType
    {
        PointsType = 0,
        BarsType = 1
    };

    QPlotBase(const QString &name, const QPen &pen, int type);
    virtual ~QPlotBase() = default;
    QPlotBase(const QPlotBase &) = delete;
    QPlotBase &operator=(const QPlotBase &) = delete;

    virtual int getPointsNumber() const = 0;
    virtual void setPen(const QPen &pen) { m_pen = pen; }
    virtual void drawLegend(QPainter &painter, QRect rect) = 0;
    // `axisPositions`: the X and Y axis positions of the frame (mark indices of the solid axis
    // lines); `sameTypeCount`/`sameTypeIndex`: how many visible items of this kind share the slots
    // and which of them this one is.
    virtual void draw(QPainter &painter, QPlotAxis *xAxis, QPlotAxis *yAxis, QPoint axisPositions, QRect area,
                      int sameTypeCount, int sameTypeIndex);
    virtual bool getLinesVisibility() const { return m_linesVisibility; }
    virtual void setLinesVisibility(bool on) { m_linesVisibility = on; }
    // The first stored value whose last painted rectangle holds (x, y); only hoverable items answer.
    virtual bool getPlotValue(int x, int y, PlotValue &out) const = 0;

    int getType() const { return m_type; }
    QPen getPen() const { return m_pen; }
    QString getName() const { return m_name; }
    void setName(const QString &name) { m_name = name; }
    bool getPointsVisibility() const { return m_pointsVisibility; }
    void setPointsVisibility(bool on) { m_pointsVisibility = on; }
    bool getProjectionsVisibility() const { return m_projectionsVisibility; }
    void setProjectionsVisibility(bool on) { m_projectionsVisibility = on; }
    bool isVisible() const { return m_visible; }
    void show(bool visible) { m_visible = visible; }
    void hide() { m_visible = false; }
    bool isSelected() const { return m_selected; }
    void setSelected(bool selected) { m_selected = selected; }
    void showValues(bool on) { m_showValues = on; }
    bool needToShowValues() const { return m_showValues; }
    QString getValueFormat() const { return m_valueFormat; }
    void setValueFormat(const QString &format) { m_valueFormat = format; }

    double getMinArgument() const { return m_minArgument; }
    double getMaxArgument() const { return m_maxArgument; }
    double getMinValue() const { return m_minValue; }
    double getMaxValue() const { return m_maxValue; }

    // The value's own text when it has one, else the value formatted with `format` (a printf
    // format consuming one double; empty: "%0.<precision>lf").
    static QString getValueStringRepr(const PlotValue &value, const QString &format, int precision);
    // Draws marker `kind` (0 circle, 1 square, 2 diamond, 3 small triangle, 4 downward triangle,
    // 5 plus, 6 cross, 7 asterisk, 8 gradient bead; others a circle) centred at (x, y) and stores
    // its bounding rectangle. The painter keeps the pen and brush.
    static void drawPointMarker(QPainter &painter, int x, int y, int kind, int size, const QPen &pen,
                                const QBrush &brush, QRect &bounds);

    int pointType = 0;
    int pointSize = 4; // marker size, and the gap between a point and its value text
    bool hoverable = false;

protected:
    // Widens the bounds with [minValue, maxValue]; the first call of an empty item sets them.
    void widenValues(double minValue, double maxValue, bool first);
    void setArgumentBounds(double minArgument, double maxArgument);
    void widenArguments(double minArgument, double maxArgument, bool first);
    bool hits(const PlotValue &value, int x, int y, PlotValue &out) const;
    // The value text of an item: its value format and the given axis precision.
    QString valueText(const PlotValue &value, const QPlotAxis *axis) const;
    void drawMarker(QPainter &painter, int x, int y, QRect &bounds) const;

    QPen m_pen;
    QString m_name;
    int m_type;
    bool m_pointsVisibility = false;
    bool m_linesVisibility = true;
    bool m_projectionsVisibility = false;
    bool m_visible = true;
    bool m_selected = false;
    double m_maxArgument = 1;
    double m_minArgument = 0;
    double m_maxValue = 1;
    double m_minValue = 0;
    bool m_showValues = false;
    QString m_valueFormat;
};

Q_DECLARE_METATYPE(const QPlotBase *)
