#pragma once

// The life of the primary instance after the single-instance check: engine start-up, the
// low-disk-space question, then login dialog -> main window -> event loop, round again on
// log-out (event-loop result 1000), and the shutdown. The dialogs are made by factories so that
// main() supplies the real ones and tests supply their own; the disk-space question goes
// through a function object for the same reason. A later start's hand-over goes to the main
// window; while the login dialog is up it only brings the dialog to the front. GUI thread only.

#include "singleinstance.h"

#include <QMessageBox>
#include <QObject>

#include <functional>

class QDialog;
class MainWindowBase;

class AppSession : public QObject
{
    Q_OBJECT

public:
    using LoginDialogFactory = std::function<QDialog *()>;
    // May return null when it cannot make the window, after telling the user why: run() then
    // ends with NoMainWindowResult.
    using MainWindowFactory = std::function<MainWindowBase *()>;
    static constexpr int NoMainWindowResult = 2;
    using Question = std::function<QMessageBox::StandardButton(const QString &title, const QString &text)>;

    // single may be null (no hand-over, no activation).
    explicit AppSession(SingleInstance *single, QObject *parent = nullptr);

    void setLoginDialogFactory(LoginDialogFactory factory) { m_makeLogin = std::move(factory); }
    void setMainWindowFactory(MainWindowFactory factory) { m_makeMainWindow = std::move(factory); }
    void setDiskSpaceQuestion(Question question) { m_askDiskSpace = std::move(question); }
    // Run on every log-out before the login comes back (the comparison selection is cleared here).
    void addLogoutHook(std::function<void()> hook);

    // Runs everything up to the shutdown; the result is the process exit code.
    int run(const QString &ownArguments);

    // argv[1] .. argv[argc-1], decoded as UTF-8, joined with "##########".
    static QString joinArguments(int argc, char **argv);
    // The critical box with Abort (default) and Ignore.
    static QMessageBox::StandardButton askWithMessageBox(const QString &title, const QString &text);

signals:
    // After each login dialog is created and before it runs (benchmarks and tests watch this).
    void loginDialogCreated(QDialog *dialog);
    void mainWindowShown(MainWindowBase *window);

private:
    bool confirmLowDiskSpace();
    int runMainWindow(const QString &ownArguments);

    SingleInstance *m_single = nullptr;
    LoginDialogFactory m_makeLogin;
    MainWindowFactory m_makeMainWindow;
    Question m_askDiskSpace;
    std::vector<std::function<void()>> m_logoutHooks;
};
