#pragma once

// The state and the one painting routine of the line plot. Painting also leaves the geometry the
// mouse handling and scrolling use afterwards: the plotting area, the sample step, the whole graph
// and its visible part.

#include "linedataset.h"

#include <QColor>
#include <QPen>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

class QPainter;

class LinePlotWidgetPrivate
{
public:
    LinePlotWidgetPrivate();

    // Paints into rect; true when the graph or the view rectangle changed.
    bool paintTo(QPainter &painter, const QRect &rect, bool dark, bool printing);
    void drawPolyLine(QPainter &painter, const QVector<QPoint> &points) const;
    void drawAddTextValues(QPainter &painter, const QRect &rect, const QString &caption, double value,
                           const QPen &pen) const;

    void resetPlot();
    void clearAll();
    int maxValuesCount() const;
    int minValuesCount() const;
    int maxBarsCount() const;
    // Lowest minValue and highest maxValue over the sets with a valid value; false when none has one.
    bool dataRange(double &lo, double &hi) const;
    // Bottom and top of the value axis as painting uses them.
    void valueRange(double &bottom, double &top) const;
    // Decimals of the value labels: the precision, or more where neighbouring grid lines would
    // otherwise read the same number.
    int labelDecimals() const;
    // Room left of the plotting area for the value labels when painted with this painter.
    int labelMargin(QPainter &painter) const;
    bool isBlockSelected() const { return m_blockBegin != -1 && m_blockEnd != -1; }
    const LineDataSet *selectedOrLast() const;
    // Holds the position inside the graph of the last paint; true when it changed.
    bool setViewPosition(int x, int y, bool clamp);

    QVector<LineDataSet> m_dataSets;
    int m_fontSize = 10;
    int m_titleFontSize = 14;
    QColor m_labelColor;
    QColor m_blockColor;
    QColor m_addNumbersColor;
    QString m_xAxisLabel;
    QString m_yAxisLabel;
    QString m_title;
    int m_scaleX = 10;
    int m_scaleY = 1;
    bool m_showAsBars = false;
    bool m_showCalcValues = false;
    bool m_showSeconds = false;
    bool m_showPoints = true;
    bool m_showHighlightTime = true;
    bool m_autoScale = true;
    int m_graduation = 10;
    int m_precission = 2;
    double m_yMax = 100;
    double m_yMin = 0;
    int m_viewPositionX = 0;
    int m_viewPositionY = 0;
    int m_selectedPlotData = -1;
    QRect m_graphRect;
    QRect m_viewRect;
    QRect m_drawRect;
    // Text rectangles (from the baseline up to the ascent) of the value axis unit and of the event
    // labels drawn by the last paint.
    QRect m_yAxisLabelRect;
    mutable QVector<QRect> m_labelRects;
    mutable QVector<QRect> m_timeMarkRects;
    // The value labels drawn by the last paint, bottom line first (without directional marks).
    mutable QStringList m_valueLabels;
    // Where the last paint put the Min/Max/Mid captions (with their ":") and their numbers, row by row.
    mutable QVector<QRect> m_calcCaptionRects;
    mutable QVector<QRect> m_calcNumberRects;
    // The box behind the Min/Max/Mid rows at the last paint (empty when they were not drawn).
    mutable QRect m_calcBoxRect;
    int m_pointStep = 0;
    int m_blockBegin = -1;
    int m_blockEnd = -1;
    // Width of a bar group at the last paint (bars mode).
    int m_groupWidth = 0;
    // Plots stacked on one time axis share the widest label margin, so their plotting areas start
    // at the same x; unset, the plot takes its own.
    std::function<int(QPainter &)> m_labelMarginSource;

    // The graph width the current data will have at the next paint, from the last paint's steps.
    void extendGraph();

private:
    struct Frame
    {
        QRect rect;
        QRect area;
        int a = 0;
        int w0 = 0;
        int u = 1;
        int g = 0;
        double bottom = 0;
        double top = 0;
        double range = 0;
        double scale = 0;
        int labelDecimals = 0;
        int y0 = 0;
        QPen gridPen;
        QPen textPen;
        bool dark = false;
        QRect unitRect;
        QColor background;
    };

    // Draws an event label with its baseline starting at pos, moved right of the value axis unit
    // where it would cover it; remembers where the text went.
    void drawEventLabel(QPainter &painter, const Frame &f, QPoint pos, const QString &text) const;

    void drawGrid(QPainter &painter, const Frame &f) const;
    void drawLines(QPainter &painter, const Frame &f) const;
    void drawBars(QPainter &painter, const Frame &f) const;
    void drawAxes(QPainter &painter, const Frame &f) const;
    QString clockText(quint32 time, bool seconds) const;
    QString elapsedText(qint64 seconds, bool withSeconds) const;
    // Whether time marks at these times show seconds: when chosen, or when marks in a row would
    // otherwise read the same minute twice.
    bool marksShowSeconds(const QVector<quint32> &times, quint32 start) const;
};
