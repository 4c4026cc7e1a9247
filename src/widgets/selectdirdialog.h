#pragma once

// The program's modal folder chooser: a tree of the whole file system with a "New folder" button,
// an optional file-name filter (a folder is then accepted only when it holds a matching file) and
// memory of the last chosen folder ("selectdirdialog/currentpath"). Callers use path().

#include <QDialog>

class QAbstractButton;
class QFileSystemModel;
class QToolButton;
class Ui_SelectDirDialog;

class SelectDirDialog : public QDialog
{
    Q_OBJECT

public:
    explicit SelectDirDialog(QWidget *parent = nullptr);
    ~SelectDirDialog() override;

    // Runs the chooser; the chosen folder, or an empty string when cancelled.
    static QString path(const QString &title, const QString &filter, QWidget *parent);

    void setFilter(const QString &filter);
    QString chosenPath() const { return m_chosenPath; }
    QString currentPath() const { return m_currentPath; }
    QFileSystemModel *model() const { return m_model; }
    QToolButton *newFolderButton() const { return m_newFolderButton; }
    bool isStartingUp() const { return m_startingUp; }
    // Places the "New folder" button inside the tree's top-right corner.
    void placeNewFolderButton();
    // A folder name the "New folder" button accepts: not empty, no separators, not "." or "..".
    static bool isPlainFolderName(const QString &name);

signals:
    // After the first layout change of the model has been followed (scrolled, button placed).
    void treeReady();

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private slots:
    void createDirClicked();

    void on_buttonBox_clicked(QAbstractButton *button);

private:
    void onLayoutChanged();

    QString m_chosenPath;
    Ui_SelectDirDialog *m_ui = nullptr;
    QString m_currentPath;
    QFileSystemModel *m_model = nullptr;
    QString m_filter;
    QToolButton *m_newFolderButton = nullptr;
    bool m_startingUp = false;
};
