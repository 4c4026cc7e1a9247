#pragma once

// The result window of an environment recording: the stack of line plots (area and intensity as
// recorded, energy, area deviation and entropy derived) on one time axis with everything a
// recording window offers (RecordingWindow), plus the environment cloud, bar display and the video
// recorded with the scan. getUpdatedDataToServer() gives the recording as the data text the
// account server keeps.

#include "lineplotvalue.h"
#include "recordingwindow.h"

#include <QVector>

#include <memory>

class QToolButton;
class Ui_MonWindow;

class MonWindow : public RecordingWindow
{
    Q_OBJECT
public:
    MonWindow(QWidget *parent, QWidget *viewer, const QVector<int> &visiblePlots);
    ~MonWindow() override;

    QString getUpdatedDataToServer() const override;

    // The data text of a recording: per sample "!expdatasplitter!" time;area;intensity, after a
    // labelled sample "!expdatasplitter!lbl;index;text". Empty when the series differ in length.
    static QString environmentDataText(const QVector<LinePlotValue> &area,
                                       const QVector<LinePlotValue> &intensity);

    // The generated form; the comparison window adapts its tool bar.
    std::unique_ptr<Ui_MonWindow> ui;
    QToolButton *playVideoButton = nullptr;

protected:
    void documentLoaded(DataFile *document) override;
    void fillStatistics(MonStatwindow &statistics) override;
    QString defaultBaseName() const override;

private slots:
    // The form's handlers, connected by name.
    void on_actionAnalysis_triggered(bool checked);
    void on_actionCloud_triggered();
    // From the "Play video" button's clicked.
    void playVideo();
};
