#pragma once

// The life of the primary instance after the single-instance check: engine start-up, the
// low-disk-space question, then login dialog -> main window -> event loop, round again on
// log-out (event-loop result 1000), and the shutdown. The dialogs are made by factories so that
// main() supplies the real ones and tests supply their own; the disk-space question goes
// through a function object for the same reason. A scan file handed over while nobody is logged
// in waits for the next main window; when the program ends before one came (the login was
// cancelled), it is kept in the settings ("start/handedover") and opens after the next start's
// login. GUI thread only.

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
    // What a later start tells its user after it handed its arguments to the running program:
    // where the scan file it names opens. Empty when they name no file.
    static QString handOverReport(const QString &arguments, SingleInstance::Delivery delivery);
    // The critical box with Abort (default) and Ignore.
    static QMessageBox::StandardButton askWithMessageBox(const QString &title, const QString &text);

signals:
    // After each login dialog is created and before it runs (benchmarks and tests watch this).
    void loginDialogCreated(QDialog *dialog);
    void mainWindowShown(MainWindowBase *window);

private:
    bool confirmLowDiskSpace();
    int runMainWindow(const QString &ownArguments);
    // Keeps the hand-overs no main window took for the next start's login.
    void keepHandOversForNextStart();

    SingleInstance *m_single = nullptr;
    LoginDialogFactory m_makeLogin;
    MainWindowFactory m_makeMainWindow;
    Question m_askDiskSpace;
    std::vector<std::function<void()>> m_logoutHooks;
    // Hand-overs an earlier start kept, until a main window has taken them.
    QStringList m_earlierHandOvers;
};
