/*
 * Shows a bare main window that lists the files named in incoming messages, keeping their names in
 * m_opened as well. The same file sent twice is listed twice.
 */
#include "placeholdermainwindow.h"

#include "appengine.h"

#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QMenuBar>

PlaceholderMainWindow::PlaceholderMainWindow(QWidget *parent)
    : MainWindowBase(parent)
{
    setWindowTitle(QString::fromLatin1(AppEngine::ProductName));
    m_logout = new QAction(tr("Log out"), this);
    m_logout->setObjectName(QStringLiteral("actionLog_out"));
    menuBar()->addMenu(tr("&File"))->addAction(m_logout);
    connect(m_logout, &QAction::triggered, this, [] { QCoreApplication::exit(LogoutResult); });
    m_files = new QListWidget(this);
    setCentralWidget(m_files);
    resize(640, 400);
}

void PlaceholderMainWindow::handleMessage(const QString &message)
{
    const QString file = fileToOpen(message);
    if (!file.isEmpty()) {
        m_opened.append(file);
        m_files->addItem(file);
    }
    // Sent even when the message names no file, so a plain second start still asks for the window.
    emit needToShow();
}
