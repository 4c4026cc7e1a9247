#pragma once

// Stand-in main window until the real one exists: a "Log out" action and a list of the files
// that single-instance messages asked to open.

#include "mainwindowbase.h"

#include <QStringList>

class QAction;
class QListWidget;

class PlaceholderMainWindow : public MainWindowBase
{
    Q_OBJECT

public:
    explicit PlaceholderMainWindow(QWidget *parent = nullptr);

    QAction *logoutAction() const { return m_logout; }
    QStringList openedFiles() const { return m_opened; }

public slots:
    void handleMessage(const QString &message) override;

private:
    QAction *m_logout = nullptr;
    QListWidget *m_files = nullptr;
    QStringList m_opened;
};
