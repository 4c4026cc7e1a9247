#pragma once

// The result window of a meditation recording: the recording window of environment scans
// (RecordingWindow) on the data set group "meddata", with the stored entropy series and the mid
// area as two more plots, no cloud, no bar display and no video. A new window shows the entropy
// plot only. getUpdatedDataToServer() gives four fields per sample (time, area, intensity and the
// stored entropy, the series the scan file keeps).

#include "recordingwindow.h"

#include <memory>

class Ui_MedWindow;

class MedWindow : public RecordingWindow
{
    Q_OBJECT
public:
    MedWindow(QWidget *parent, QWidget *viewer);
    ~MedWindow() override;

    QString getUpdatedDataToServer() const override;

protected:
    void documentLoaded(DataFile *document) override;
    void fillStatistics(MonStatwindow &statistics) override;
    void preparePlotStack(MultiPlotWidget *stack) const override;
    QString defaultBaseName() const override;

private:
    // The generated form: the environment window's without "Analysis" and "Cloud", its texts
    // translated in this window's own context.
    std::unique_ptr<Ui_MedWindow> ui;
};
