#pragma once

// One result figure of one or more scans as horizontal bars over a scale of coloured value zones:
// a title row, one bar row per value (a value may be a left/right pair from a common zero), the
// row of zone blocks with their names and the scale values. Bars take the colour of their zone, or
// data-set colours when several scans are shown; a linked legend selects a row; the chart renders
// into a picture for reports. Build order: zones, title and options, values, calcAll.

#include "hzonesbarvalue.h"

#include <QPair>
#include <QPixmap>
#include <QRect>
#include <QVector>
#include <QWidget>

#include <memory>

class AnalysisZone;
class HZonesBarWidgetPrivate;
class LegendWidget;

class HZonesBarWidget : public QWidget
{
    Q_OBJECT
public:
    explicit HZonesBarWidget(QWidget *parent = nullptr);
    ~HZonesBarWidget() override;

    void addZone(const AnalysisZone *zone, double step);
    void setTitle(const QString &title);
    QString title() const;
    void setAbsValues(bool on);
    void setAbsPosZoneValues(bool on);
    void setShowZoneInTitle(bool on);
    void setDrawZeroLine(bool on);
    void setCenterTitle(bool on);
    // A single row takes `color`, or its zone's colour when that is invalid; rows of several take
    // their colour number (findSuitableColor). `colour` is that number: a comparison passes the
    // scan's number, so that a scan keeps its colour when an earlier scan has no row here; -1 takes
    // the row's position.
    void addValue(const QString &name, double value, const QString &comments, const QColor &color,
                  int colour = -1);
    void addDoubleValue(const QString &name, double value, double value2, const QString &comments,
                        const QColor &color, const QColor &color2, int colour = -1);
    void setLastValueSuffix(const QString &suffix, const QString &suffix2);
    void calcAll();
    void reset();

    int getBarValuesCount() const;
    HZonesBarValue *getBarValue(int index) const;
    const AnalysisZone *findZoneByValue(double value) const;
    bool allInMin() const;
    int getSelectedIndex() const;
    double zeroPos() const;
    // The scale values of zone index as texts (after calcAll).
    QStringList tickTexts(int zone) const;
    // The scale values drawn by the last paint, each with the box of its text.
    QVector<QPair<QString, QRect>> shownScaleLabels() const;

    void setLegendWidget(LegendWidget *legend);
    LegendWidget *legendWidget() const { return m_legend; }
    void prepareAll();

    void paintTo(QPainter &painter, const QRect &rect, bool dark);
    QPixmap getAsPicture(QSize size, double scale);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void clicked(int index);

public slots:
    void currentLegendRowChanged(int currentRow);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    LegendWidget *m_legend = nullptr;
    std::unique_ptr<HZonesBarWidgetPrivate> d;
};
