#pragma once

// A top-level window showing one scan file opened from disk, outside the account's lists, in a
// viewer of its own, with Save (save under a chosen name) and Info (show and edit the properties,
// then save). Each opened file gets its own window, which deletes itself when closed and keeps
// its geometry under "sewin/geometry_se".

#include <QMainWindow>

#include <memory>

class ViewExpWidget;

namespace Ui {
class SingleExperimentWindow;
}

class SingleExperimentWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit SingleExperimentWindow(QWidget *parent = nullptr);
    ~SingleExperimentWindow() override;

    // Shows the file with the person and note it holds; the title becomes the file's name.
    // False when the viewer cannot show it (its errorString() says why); nothing else changes.
    bool loadFile(const QString &fileName);

    // Opens a file in a new window and shows it in front, active; on failure tells the user and
    // returns null. Without a kept geometry the window opens at its form's size (700 x 450).
    static SingleExperimentWindow *openFile(const QString &fileName, QWidget *messageParent = nullptr);

    ViewExpWidget *viewer() const { return m_viewer; }
    Ui::SingleExperimentWindow *form() const { return m_ui.get(); }

private slots:
    void on_actionSave_triggered();
    void on_actionInfo_triggered();

private:
    void bringToFront();

    std::unique_ptr<Ui::SingleExperimentWindow> m_ui;
    ViewExpWidget *m_viewer = nullptr;
};
