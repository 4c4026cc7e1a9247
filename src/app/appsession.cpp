#include "appsession.h"

#include "appconfig.h"
#include "appenginewidgets.h"
#include "appfolders.h"
#include "mainwindowbase.h"
#include "placeholderlogindialog.h"
#include "placeholdermainwindow.h"
#include "singleinstance.h"

#include <QApplication>
#include <QDir>

#include <memory>

namespace {
// The scan files handed over to an earlier start that ended before anyone logged in.
const QString kHandedOverKey = QStringLiteral("start/handedover");
} // namespace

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
    for (int i = 1; i < argc; ++i)
        parts.append(QString::fromUtf8(argv[i]));
    return parts.join(QLatin1String(MainWindowBase::ArgumentSeparator));
}

QString AppSession::handOverReport(const QString &arguments, SingleInstance::Delivery delivery)
{
    const QString file = MainWindowBase::fileToOpen(arguments);
    if (file.isEmpty())
        return QString();
    const QString product = QString::fromLatin1(AppEngine::ProductName);
    if (delivery == SingleInstance::Delivery::Kept)
        return tr("%1 is already running and waits for a login: %2 opens once you have logged in.")
            .arg(product, QDir::toNativeSeparators(file));
    return tr("%1 is already running: %2 opens in its window.").arg(product, QDir::toNativeSeparators(file));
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
    const QString text
        = QApplication::translate("QApplication",
                                  "%1 requires additional free space. Please free up more disk space by "
                                  "deleting old or unnecessary files.\n\nFree space %2 (%3)")
              .arg(QString::fromLatin1(AppEngine::ProductName), getFileSizeString(engine->getFreeDiskSpace()),
                   getFileSizeString(engine->getTotalDiskSpace()));
    return m_askDiskSpace && m_askDiskSpace(title, text) == QMessageBox::Ignore;
}

int AppSession::run(const QString &ownArguments)
{
    // A scan file handed over before the login waits for the main window, which opens it (the
    // hand-over goes to the main window only).
    if (m_single)
        m_single->holdMessages();
    AppEngineWidgets::instance();
    m_earlierHandOvers = AppConfig::instance()->listValue<QString>(kHandedOverKey);
    if (!confirmLowDiskSpace()) {
        // The engine exists already: shut it down properly so the log and settings are complete.
        keepHandOversForNextStart();
        AppEngineWidgets::free();
        return -1;
    }

    int result = 0;
    for (;;) {
        std::unique_ptr<QDialog> login(m_makeLogin());
        if (m_single)
            m_single->setActivationWindow(login.get(), true);
        emit loginDialogCreated(login.get());
        result = login->exec() == QDialog::Accepted ? runMainWindow(ownArguments) : 0;
        if (m_single)
            m_single->setActivationWindow(nullptr, false);
        login.reset();
        if (result != MainWindowBase::LogoutResult)
            break;
        for (const auto &hook : m_logoutHooks)
            hook();
        AppConfig::instance()->setValue(QStringLiteral("defl/rm"), false);
    }

    keepHandOversForNextStart();
    AppEngineWidgets::free();
    return result;
}

void AppSession::keepHandOversForNextStart()
{
    // The second start told its user that the file opens once they have logged in: a login
    // cancelled in between must not lose it. Only messages that open a file are worth keeping.
    QStringList pending = m_earlierHandOvers;
    if (m_single) {
        const QStringList kept = m_single->takeKeptMessages();
        for (const QString &message : kept) {
            if (!MainWindowBase::fileToOpen(message).isEmpty())
                pending.append(message);
        }
    }
    AppConfig *config = AppConfig::instance();
    if (!pending.isEmpty())
        config->setListValue<QString>(kHandedOverKey, pending);
    else if (config->contains(kHandedOverKey))
        config->remove(kHandedOverKey);
}

int AppSession::runMainWindow(const QString &ownArguments)
{
    std::unique_ptr<MainWindowBase> window(m_makeMainWindow());
    // The factory has told the user why there is no window.
    if (!window)
        return NoMainWindowResult;
    window->handleMessage(ownArguments);
    // What was handed to an earlier start that ended before the login, in the order it came.
    if (!m_earlierHandOvers.isEmpty()) {
        const QStringList earlier = m_earlierHandOvers;
        m_earlierHandOvers.clear();
        AppConfig::instance()->remove(kHandedOverKey);
        for (const QString &message : earlier)
            window->handleMessage(message);
    }
    window->show();
    if (m_single) {
        connect(m_single, &SingleInstance::messageReceived, window.get(), &MainWindowBase::handleMessage);
        m_single->setActivationWindow(window.get(), false);
        connect(window.get(), &MainWindowBase::needToShow, m_single, &SingleInstance::activateWindow);
        // What came while the user logged in, after what this start was given.
        m_single->releaseMessages();
    }
    emit mainWindowShown(window.get());
    const int result = QApplication::exec();
    if (m_single) {
        m_single->holdMessages();
        m_single->setActivationWindow(nullptr, false);
    }
    return result;
}
