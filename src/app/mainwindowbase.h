#pragma once

// What the start-up loop needs of a main window: it takes single-instance messages and asks to
// be brought to the front. The real main window derives from this; so does the placeholder.
// Log-out ends the event loop with LogoutResult.

#include <QMainWindow>

class MainWindowBase : public QMainWindow
{
    Q_OBJECT

public:
    static constexpr int LogoutResult = 1000;
    static constexpr const char *ArgumentSeparator = "##########";

    using QMainWindow::QMainWindow;

    // A text holding exactly one non-empty argument other than "-d" names a scan file to open.
    static QString fileToOpen(const QString &message);

public slots:
    virtual void handleMessage(const QString &message) = 0;

signals:
    void needToShow();
};
