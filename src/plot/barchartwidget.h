#pragma once

// A small stand-alone chart of named values: one vertical bar per value in its own colour, the
// value printed at the bar, a title and a zero line. The highlighted bar follows the current row
// of a linked LegendWidget (the bar carrying that row), and prepareAll() fills that legend with the
// bars.

#include <QFrame>
#include <QPixmap>
#include <QPointer>

#include <memory>

class BarChartWidgetPrivate;
class LegendWidget;

class BarChartWidget : public QFrame
{
    Q_OBJECT
public:
    explicit BarChartWidget(QWidget *parent = nullptr);
    ~BarChartWidget() override;

    // Removes the bars and the selection and clears the linked legend; no repaint.
    void reset();
    // `row` is the legend row and colour number of the bar where the chart shares its legend with
    // charts that have a bar for more data sets; -1 takes the bar's position.
    void addValue(const QString &name, double value, const QString &comment = QString(), int row = -1);
    void changeValue(double value, int index);
    void setPlotName(const QString &name);
    void setPrecission(int precission);
    void setNormalized(bool on);
    void setFromZero(bool on);
    void setLegendWidget(LegendWidget *legend);
    // Fills the linked legend with the bars and selects the highlighted one; no repaint.
    void prepareAll();
    BarChartWidgetPrivate *chart() const { return d.get(); }

    void paintTo(QPainter &painter, const QRect &rect, const QColor &textColor) const;
    QPixmap getAsPicture(QSize size) const;
    bool saveAsPicture(const QString &fileName, QSize size) const;

public slots:
    void currentLegendRowChanged(int row);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPointer<LegendWidget> m_legend;
    std::unique_ptr<BarChartWidgetPrivate> d;
};
