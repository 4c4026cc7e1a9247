#pragma once

// How steady each recording of an environment scan is: every sample becomes a point whose
// horizontal position is the standard deviation of the 20 samples before it and whose vertical
// position is the sample itself, for Area, Intensity and Energy, one point series per recording.
// The data come from the two time-series plots that hold the recordings (area and intensity).

#include <QColor>
#include <QVector>
#include <QWidget>

class LegendWidget;
class LinePlotWidget;
class QComboBox;
class QPlotNumericAxis;
class QPlotWidget;

struct CloudPlotValue
{
    QString name;
    QColor color;
    QString comments;
    QVector<double> values;
    QVector<double> deviations;

    // Pairs each value with the deviation of the `window` values before it and drops the first
    // `window` values; a series shorter than the window is left as it is.
    void calcDeviation(int window);
};

struct CloudPlotParameter
{
    QString unit;
    QVector<CloudPlotValue> series;
    int deviationPrecision = 3;
    int valuePrecision = 0;
    double deviationMinimum = 0;
    double deviationMaximum = 10;
    double valueMinimum = 0;
    double valueMaximum = 10;

    void calc();
};

class EnvironmentCloudWidget : public QWidget
{
    Q_OBJECT

public:
    static constexpr int DeviationWindow = 20;

    explicit EnvironmentCloudWidget(QWidget *parent = nullptr);
    ~EnvironmentCloudWidget() override;

    void load(LinePlotWidget *areaPlot, LinePlotWidget *intensityPlot, bool resetSelection);
    void reset();
    void setLegendWidget(LegendWidget *legend);
    void prepareAll();
    bool saveAsPicture(const QString &fileName);

    const QVector<CloudPlotParameter> &parameters() const { return m_parameters; }
    QComboBox *selector() const { return m_selector; }
    QPlotWidget *plot() const { return m_plot; }
    int selectedRow() const { return m_selectedRow; }

private slots:
    void currentIndexChanged(int index);
    void currentLegendRowChanged(int currentRow);

private:
    void refreshPlotData();

    QVector<CloudPlotParameter> m_parameters;
    QComboBox *m_selector = nullptr;
    QPlotWidget *m_plot = nullptr;
    QPlotNumericAxis *m_valueAxis = nullptr;
    QPlotNumericAxis *m_deviationAxis = nullptr;
    LegendWidget *m_legend = nullptr;
    int m_selectedRow = 0;
};
