#pragma once

// The kind of a value zone: its caption and colours. The plot frame fills a zone's band with the
// background colour; the foreground colour is meant for text that owners draw on the band.

#include <QColor>
#include <QString>

class QPlotZoneType
{
public:
    QPlotZoneType() = default;
    QPlotZoneType(const QString &name, const QColor &background, const QColor &foreground);

    void setBackgroundColor(const QColor &color) { backgroundColor = color; }
    void setForegroundColor(const QColor &color) { foregroundColor = color; }

    bool operator==(const QPlotZoneType &other) const;
    bool operator!=(const QPlotZoneType &other) const { return !(*this == other); }

    QString name;
    QColor backgroundColor;
    QColor foregroundColor;
};
