#pragma once

// The environment recording page of the new-scan screen ("EnergyStatePage"): start, stop, labels,
// capture settings and the full-screen graphs of a recording, the live plot stack of the measured
// glow area and intensity, and the waiting countdown and elapsed time. The series itself (start,
// waiting time, samples, labels, video) is run by the scan controller; the page owning this view
// forwards the controller's image, waiting and prepare notifications to it, drives the enabled
// states of its buttons and has the handlers of their clicks, which call the operations below.
// Offline there are no live plots, only a notice. Its rows are the new-scan page's form
// (newexpwidget.ui); attach takes its controls from there and adds the plot stack and, online,
// the "View" button. Its texts and its boxes' title "Experiment" are
// the new-scan page's own: they are translated in the context NewExpWidget.
//
// Threads: GUI thread only.

#include <QPointer>
#include <QWidget>

class GraphsForm;
class MultiPlotWidget;
class QLabel;
class QToolButton;
class Scanner;

class EnvironmentView : public QWidget
{
    Q_OBJECT

public:
    // The plot settings are kept in this settings group (read at construction, written at
    // destruction, online only).
    static const QString PlotSettingsGroup;

    explicit EnvironmentView(QWidget *parent = nullptr);
    ~EnvironmentView() override;

    // Hidden (another kind's page is shown in the stack), the page asks for no height: the stack
    // takes the largest height any of its pages asks for at its width, hidden ones included.
    int heightForWidth(int width) const override;

    // Takes the page's controls from the form and adds what the page makes itself.
    void attach(Scanner *scanner, bool offline);

    MultiPlotWidget *plots() const { return m_plots; }
    QLabel *titleLabel() const { return m_title; }
    QLabel *userNameLabel() const { return m_userName; }
    QLabel *waitLabel() const { return m_waitLabel; }
    QLabel *timerLabel() const { return m_timerLabel; }
    QLabel *offlineNotice() const { return m_offlineNotice; }
    QToolButton *importButton() const { return m_import; }
    QToolButton *startButton() const { return m_start; }
    QToolButton *stopButton() const { return m_stop; }
    QToolButton *settingsButton() const { return m_settings; }
    QToolButton *viewButton() const { return m_view; }
    QToolButton *addLabelButton() const { return m_addLabel; }
    QToolButton *fullScreenButton() const { return m_fullScreen; }
    QToolButton *cancelButton() const { return m_cancel; }
    // The full-screen graphs while they are open.
    GraphsForm *graphsForm() const;

    // Whether the plots redraw for a new value when they already hold `count` values and images
    // come every `intervalMs` milliseconds: below half a second only about twice a second.
    static bool refreshFor(int count, int intervalMs);
    // The countdown (positive, red) or the elapsed time (zero or negative, green) as shown.
    static QString timerText(int waitSeconds);

    // The operations of the page's buttons. Start: a new recording; Stop: ends it once the
    // operator agrees; Add label: asks for a label and puts it on the last sample; Full screen:
    // the full-screen graphs (raised when already open).
    void startRecording();
    void askToStopRecording();
    void askForLabel();
    void showFullScreenGraphs();

public slots:
    // The scan controller's current image was captured during a recording: plot its sample.
    void imageReceived();
    void waitSecondsChanged();
    void waitingChanged();
    // A new recording begins: the plots start empty.
    void prepare();

signals:
    void environmentValuesReceived(int area, double midIntensity, uint time, bool refresh);
    // A label was put on the last sample plotted.
    void environmentLabelAdded(const QString &text);

private:
    QPointer<Scanner> m_scanner;
    bool m_offline = false;
    MultiPlotWidget *m_plots = nullptr;
    QLabel *m_title = nullptr;
    QLabel *m_userName = nullptr;
    QLabel *m_waitLabel = nullptr;
    QLabel *m_timerLabel = nullptr;
    QLabel *m_offlineNotice = nullptr;
    QToolButton *m_import = nullptr;
    QToolButton *m_start = nullptr;
    QToolButton *m_stop = nullptr;
    QToolButton *m_settings = nullptr;
    QToolButton *m_view = nullptr;
    QToolButton *m_addLabel = nullptr;
    QToolButton *m_fullScreen = nullptr;
    QToolButton *m_cancel = nullptr;
    QPointer<GraphsForm> m_graphs;
};
