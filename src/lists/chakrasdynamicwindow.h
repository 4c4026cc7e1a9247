#pragma once

// How the asymmetry of each of the seven chakras developed over the last ten full scans of one
// person card: one panel per chakra in a horizontally scrolling strip, the asymmetry on a -100 ..
// 100 axis over five coloured zones, one row per scan. The values come through the scan property
// model; an overlay covers the window while it loads and shows a server error.

#include <QStringList>
#include <QWidget>

#include <array>

class ExperimentPropertyModel;
class OverlayWidget;
class QPlotPointsArrayVertical;
class QPlotSymbolicAxis;
class QPlotWidget;

namespace Ui {
class ChakrasDynamicWindow;
}

class ChakrasDynamicWindow : public QWidget
{
    Q_OBJECT

public:
    static constexpr int ChakraCount = 7;
    static constexpr int RowCount = 10;

    ChakrasDynamicWindow(int cardId, bool onlyCenters, QWidget *parent = nullptr);
    ~ChakrasDynamicWindow() override;

    void refreshPlots();

    // Axis position of an asymmetry value (3 .. -3 map onto -100 .. 100, beyond clamps).
    static double asymmetryPosition(double value);
    // The row labels: one per scan time, then days going back until there are RowCount.
    static QStringList rowLabels(const QVector<qint64> &times, qint64 now);

    ExperimentPropertyModel *model() const { return m_model; }
    OverlayWidget *overlay() const { return m_overlay; }
    QPlotWidget *plot(int chakra) const { return m_plots.at(chakra); }
    QPlotSymbolicAxis *rowAxis(int chakra) const { return m_axes.at(chakra); }
    QPlotPointsArrayVertical *series(int chakra) const { return m_series.at(chakra); }

private slots:
    void loadingChanged();
    void errorChanged();
    void on_MoveLeftButton_clicked();
    void on_MoveRightButton_clicked();

private:
    Ui::ChakrasDynamicWindow *ui;
    OverlayWidget *m_overlay = nullptr;
    ExperimentPropertyModel *m_model = nullptr;
    std::array<QPlotWidget *, ChakraCount> m_plots {};
    std::array<QPlotSymbolicAxis *, ChakraCount> m_axes {};
    std::array<QPlotPointsArrayVertical *, ChakraCount> m_series {};
};
