#pragma once

// The log viewer window: shows the program log as it was when the window opened (it does not
// follow new entries), with search, quick navigation to program starts and calibration events,
// and "Clear all". Deletes itself when closed.

#include <QWidget>

#include <memory>

namespace Ui {
class ViewLogsWindow;
}
class LogViewer;

class ViewLogsWindow : public QWidget
{
    Q_OBJECT

public:
    explicit ViewLogsWindow(QWidget *parent = nullptr);
    ~ViewLogsWindow() override;

    LogViewer *logView() const;

private slots:
    void on_SearchEdit_returnPressed();
    void on_SearchDownButton_clicked();
    void on_SearchUpButton_clicked();
    void on_ClearAllButton_clicked();

private:
    void search(bool backward);

    std::unique_ptr<Ui::ViewLogsWindow> m_ui;
};
