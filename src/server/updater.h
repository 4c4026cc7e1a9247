#pragma once

// The update check. check() fetches the plain-text update list from the address the account
// gives and compares its versions with the running one; a newer version is reported through
// updateAvailable(). startUpdate() hands over to the external updater program (UpdaterLauncher)
// and ends the program's event loop; when the updater cannot be started the user is told and the
// program keeps running. Nothing is downloaded or installed here.
//
// The list is only fetched over https, or plain http from this computer (loopback) or when
// "server/allowInsecure" is set. GUI thread only. At most one reply is pending: a new check drops
// the earlier reply unread.

#include "appversion.h"

#include <QNetworkReply>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QUrl>

#include <functional>

class QNetworkAccessManager;

class Updater : public QObject
{
    Q_OBJECT

public:
    // The process-wide updater, destroyed at process exit.
    static Updater *instance();

    explicit Updater(QObject *parent = nullptr);
    ~Updater() override;

    // `url` holds the placeholder "%1" for the platform word.
    Q_INVOKABLE void check(const QString &url, const QString &version);
    Q_INVOKABLE void startUpdate();

    // The server address handed to the updater: by default the account server in use
    // (NetworkManager::remoteAddr()), asked when the updater starts.
    void setServerAddressSource(std::function<QString()> source) { m_serverAddress = std::move(source); }
    // Where the user can download the program by hand, named in the message when the updater
    // cannot be started: by default the account's site ("urls"/"site"), asked at that moment so a
    // later login's site counts; only an http(s) address is named.
    void setDownloadPage(const QString &page)
    {
        m_downloadPage = [page] { return page; };
    }
    // What ends the program once the updater runs; by default the application's event loop
    // returns 0 and the program shuts down normally.
    void setQuitHandler(std::function<void()> quit) { m_quit = std::move(quit); }

    AppVersion currentVersion() const { return m_currentVersion; }
    QString listAddress() const { return m_listAddress; }
    bool isChecking() const { return m_reply != nullptr; }

    // True when a version line names a version greater than the current one; `version` then
    // holds the first such version.
    bool parseUpdateFile(const QStringList &lines, AppVersion &version) const;
    // The lines of an update list body: text up to the first zero byte, trimmed, split at line
    // feeds, each line trimmed, empty lines dropped.
    static QStringList updateListLines(const QByteArray &body);
    // Whether the list may be fetched from this address.
    static bool isAllowedListUrl(const QUrl &url, bool allowInsecure);

signals:
    void updateAvailable(const QString &newversion);
    // The updater program could not be started; the text says why.
    void updateFailed(const QString &message);

private slots:
    void updateDownloadFinished();

private:
    void dropPendingReply();
    void releaseNetwork();

    QNetworkAccessManager *m_network = nullptr;
    QPointer<QNetworkReply> m_reply;
    AppVersion m_currentVersion;
    QString m_listAddress;
    std::function<QString()> m_downloadPage;
    std::function<QString()> m_serverAddress;
    std::function<void()> m_quit;
};
