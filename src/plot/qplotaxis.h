#pragma once

// The common part of a plot axis: name, kind and display switches. A QPlotWidget owns one X and
// one Y axis; items read the numeric axes' limits to place their values (see plotgeometry.h).

#include <QString>

class QPlotAxis
{
public:
    enum Type
    {
        NumericAxis = 0,
        SymbolicAxis = 1
    };

    QPlotAxis(const QString &name, Type type);
    // A copy is what clone() gives: every member except the always-show-labels switch.
    QPlotAxis(const QPlotAxis &other);
    QPlotAxis &operator=(const QPlotAxis &other) = default;
    virtual ~QPlotAxis() = default;

    // A new axis of the same kind, owned by the caller.
    virtual QPlotAxis *clone() const = 0;
    virtual int getMarksNumber() const = 0;
    virtual QString getMarkLabel(int index) const = 0;

    QString getName() const { return m_name; }
    void setName(const QString &name) { m_name = name; }
    Type getType() const { return m_type; }

    bool needToShowGridLines() const { return m_showGridLines; }
    void showGridLines(bool on) { m_showGridLines = on; }
    bool needToShowLabels() const { return m_showLabels; }
    void showLabels(bool on) { m_showLabels = on; }
    // Labels are drawn even where they are wider than the room between marks.
    bool needToAlwaysShowLabels() const { return m_alwaysShowLabels; }
    void alwaysShowLabels(bool on) { m_alwaysShowLabels = on; }

    // Decimals of the value texts that items print next to their bars and points.
    int getValuePrecision() const { return m_valuePrecision; }
    void setValuePrecision(int precision) { m_valuePrecision = precision; }

private:
    QString m_name;
    Type m_type;
    bool m_showGridLines = false;
    bool m_showLabels = false;
    bool m_alwaysShowLabels = false;
    int m_valuePrecision = 0;
};
