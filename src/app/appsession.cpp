/*
 * Drives the program from engine start to shutdown. run() creates the engine, asks about low disk
 * space, then repeats login dialog and main window until the result is something other than
 * LogoutResult. The SingleInstance, when there is one, is pointed at the window now in front and
 * detached before that window is deleted. Factories, hooks and the question are read during run(),
 * so they are best set before it.
 */
#include "appsession.h"

#include "appconfig.h"
#include "appenginewidgets.h"
#include "appfolders.h"
#include "mainwindowbase.h"
#include "placeholderlogindialog.h"
#include "placeholdermainwindow.h"
#include "singleinstance.h"

#include <QApplication>

#include <memory>

AppSession::AppSession(SingleInstance *single, QObject *parent)
    : QObject(parent)
    , m_single(single)
    , m_makeLogin([] { return new PlaceholderLoginDialog(); })
    , m_makeMainWindow([] { return new PlaceholderMainWindow(); })
    , m_askDiskSpace(&AppSession::askWithMessageBox)
{
}

void AppSession::addLogoutHook(std::function<void()> hook)
{
    m_logoutHooks.push_back(std::move(hook));
}

QString AppSession::joinArguments(int argc, char **argv)
{
    QStringList parts;
    // Starts at 1 to leave out the program name; without further arguments the result is empty.
    for (int i = 1; i < argc; ++i)
        parts.append(QString::fromUtf8(argv[i]));
    return parts.join(QLatin1String(MainWindowBase::ArgumentSeparator));
}

QMessageBox::StandardButton AppSession::askWithMessageBox(const QString &title, const QString &text)
{
    QMessageBox box(QMessageBox::Critical, title, text, QMessageBox::Abort | QMessageBox::Ignore);
    box.setDefaultButton(QMessageBox::Abort);
    return QMessageBox::StandardButton(box.exec());
}

bool AppSession::confirmLowDiskSpace()
{
    const AppEngineWidgets *engine = AppEngineWidgets::instance();
    if (!engine->getNoFreeDiskSpace())
        return true;
    const QString title = QApplication::translate("QApplication", "Not enough free disk space");
    // One arg() call with three texts replaces all markers in a single pass, so a percent sign
    // inside an inserted text is not taken for a marker.
    const QString text
        = QApplication::translate("QApplication",
                                  "%1 requires additional free space. Please free up more disk space by "
                                  "deleting old or unnecessary files.\n\nFree space %2 (%3)")
              .arg(QString::fromLatin1(AppEngine::ProductName), getFileSizeString(engine->getFreeDiskSpace()),
                   getFileSizeString(engine->getTotalDiskSpace()));
    // Only Ignore lets the start go on; any other answer, or an empty question object, counts as a
    // refusal.
    return m_askDiskSpace && m_askDiskSpace(title, text) == QMessageBox::Ignore;
}

int AppSession::run(const QString &ownArguments)
{
    // Must come first: the disk-space question takes its figures from the engine.
    AppEngineWidgets::instance();
    if (!confirmLowDiskSpace()) {
        // The engine exists already: shut it down properly so the log and settings are complete.
        AppEngineWidgets::free();
        return -1;
    }

    int result = 0;
    for (;;) {
        std::unique_ptr<QDialog> login(m_makeLogin());
        if (m_single)
            m_single->setActivationWindow(login.get(), true);
        emit loginDialogCreated(login.get());
        // A rejected login gives 0, which ends the loop as a normal exit. An accepted one stays
        // allocated until the main window has closed.
        result = login->exec() == QDialog::Accepted ? runMainWindow(ownArguments) : 0;
        if (m_single)
            m_single->setActivationWindow(nullptr, false);
        login.reset();
        if (result != MainWindowBase::LogoutResult)
            break;
        for (const auto &hook : m_logoutHooks)
            hook();
        // Reached only after a log-out; an ordinary exit leaves this setting as it was.
        AppConfig::instance()->setValue(QStringLiteral("defl/rm"), false);
    }

    // Both the dialog and the main window are destroyed by now, so no window of this session
    // outlives the engine.
    AppEngineWidgets::free();
    return result;
}

int AppSession::runMainWindow(const QString &ownArguments)
{
    std::unique_ptr<MainWindowBase> window(m_makeMainWindow());
    // The factory has told the user why there is no window.
    if (!window)
        return NoMainWindowResult;
    // The program's own arguments take the same path as those a later start sends through
    // messageReceived.
    window->handleMessage(ownArguments);
    window->show();
    if (m_single) {
        // Qt drops this connection when the window is destroyed, so after a log-out the next
        // window is the only receiver.
        connect(m_single, &SingleInstance::messageReceived, window.get(), &MainWindowBase::handleMessage);
        m_single->setActivationWindow(window.get(), false);
        connect(window.get(), &MainWindowBase::needToShow, m_single, &SingleInstance::activateWindow);
    }
    emit mainWindowShown(window.get());
    const int result = QApplication::exec();
    if (m_single) {
        // The window is deleted on return, so the pointer to it is withdrawn first.
        m_single->setActivationWindow(nullptr, false);
    }
    return result;
}
