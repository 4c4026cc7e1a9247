#pragma once

// A full-screen, stay-on-top copy of the plots of a running environment recording. It takes every
// new sample and label while it lives and deletes itself when closed.

#include <QWidget>

class MultiPlotWidget;
class QToolButton;

class GraphsForm : public QWidget
{
    Q_OBJECT

public:
    GraphsForm(MultiPlotWidget *source, QWidget *parent = nullptr);

    MultiPlotWidget *plots() const { return m_plots; }

    // The time scale that suits a recording of that many seconds on the live plots: 5 from four
    // minutes, 2 from ten, 1 from twenty; 0 below four minutes, where the scale is left alone.
    static int scaleForLength(int seconds);
    QToolButton *backButton() const { return m_back; }

public slots:
    void environmentValuesReceived(int area, double midIntensity, uint time, bool refresh);
    // A label put on the last sample of the recording.
    void environmentLabelAdded(const QString &text);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    MultiPlotWidget *m_plots = nullptr;
    QToolButton *m_back = nullptr;
};
