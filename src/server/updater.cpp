/*
 * Fetches the update list, looks in it for a version above the running one and starts the external
 * updater. check() stores the version and the list address, then sends the request;
 * updateDownloadFinished() passes the body through updateListLines() and parseUpdateFile() and
 * emits updateAvailable(). startUpdate() reuses the stored version and address, so a check has to
 * come before it. The pending reply ties these steps together: it is cleared or replaced before
 * anything else can react to it.
 */
#include "updater.h"

#include "appconfig.h"
#include "appfolders.h"
#include "debuglogger.h"
#include "dialogseam.h"
#include "logredaction.h"
#include "networkmanager.h"
#include "replysizelimit.h"
#include "serveraddress.h"
#include "updaterlauncher.h"
#include "userdata.h"
#include "utils.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace {

void log(const QString &text)
{
    DebugLogger::instance()->write(text);
}

// The account's site, where the program can be downloaded by hand; empty unless it is an http(s)
// address (the text comes from the server and is shown to the user).
QString accountDownloadPage()
{
    const QString text = UserData::instance()
                             ->getFunctionOptionString(QStringLiteral("urls"), QStringLiteral("site"))
                             .trimmed();
    // Strict parsing makes a malformed text invalid instead of repairing it into some other
    // address.
    const QUrl url(text, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty()
        || (scheme != QLatin1String("https") && scheme != QLatin1String("http")))
        return QString();
    return url.toString();
}

} // namespace

// Runs from the post routine and again from the destructor. The second call finds null pointers
// and does nothing. The reply goes first, while the manager that created it still exists.
void Updater::releaseNetwork()
{
    dropPendingReply();
    delete m_network;
    m_network = nullptr;
}

Updater *Updater::instance()
{
    static Updater updater;
    // A static initialiser runs once, so the post routine is registered at most once however often
    // instance() is called. With no application object at the first call nothing is registered,
    // and the destructor does the release.
    static const bool networkReleased = [] {
        // The network objects go with the application object: a network manager deleted after it
        // leaves its thread's objects behind (leaked at exit). The updater itself lives on to
        // process exit.
        if (QCoreApplication::instance())
            qAddPostRoutine([] { Updater::instance()->releaseNetwork(); });
        return true;
    }();
    Q_UNUSED(networkReleased)
    return &updater;
}

// Both sources are stored as functions and called in startUpdate(), so they give the values of
// that moment and not those at construction.
Updater::Updater(QObject *parent)
    : QObject(parent)
    , m_downloadPage(&accountDownloadPage)
    , m_serverAddress([] { return NetworkManager::instance()->remoteAddr(); })
{
}

Updater::~Updater()
{
    releaseNetwork();
}

bool Updater::isAllowedListUrl(const QUrl &url, bool allowInsecure)
{
    // A relative address or one without a host stops here, before its scheme matters.
    if (!url.isValid() || url.host().isEmpty())
        return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("https"))
        return true;
    return scheme == QLatin1String("http") && (allowInsecure || ServerAddress::isLoopbackHost(url.host()));
}

// The member is cleared before abort(), which emits finished() at once; isChecking() is therefore
// already false during the abort.
void Updater::dropPendingReply()
{
    if (!m_reply)
        return;
    // Disconnected first, so the abort's finished() never reaches the handler of a newer check.
    QNetworkReply *reply = m_reply;
    m_reply = nullptr;
    reply->disconnect(this);
    reply->abort();
    reply->deleteLater();
}

void Updater::check(const QString &url, const QString &version)
{
    // Kept for later: parseUpdateFile() compares against it and startUpdate() passes it on.
    m_currentVersion.parse(version);
    m_listAddress = QString(url).replace(QLatin1String("%1"), getOSName());
    const QUrl address(m_listAddress, QUrl::StrictMode);
    log(QStringLiteral("Start checking for updates: %1").arg(redactUrl(address)));

    // Dropped even when the new address is refused below. The version above has already changed,
    // so an older list would be compared with the wrong one.
    dropPendingReply();
    const bool allowInsecure
        = AppConfig::instance()->boolValue(QStringLiteral("server/allowInsecure"), false);
    // The caller adds the placeholder to whatever the account options hold: with nothing else
    // there is no address at all, which is no matter of its scheme.
    if (QString(url).remove(QLatin1String("%1")).trimmed().isEmpty()) {
        log(QStringLiteral("Error downloding update data: %1").arg(tr("there is no update list address")));
        return;
    }
    if (!isAllowedListUrl(address, allowInsecure)) {
        log(QStringLiteral("Error downloding update data: %1")
                .arg(tr("the update list address must be https (plain http only on this computer)")));
        return;
    }

    if (!m_network)
        m_network = new QNetworkAccessManager;
    QNetworkRequest request(address);
    // A cached list could hide a new release, so the request bypasses the cache and its answer is
    // not stored there.
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    m_reply = m_network->get(request);
    // The limit is set before the body arrives; updateDownloadFinished() tests the same constant.
    ReplySizeLimit::limit(m_reply.data(), ReplySizeLimit::UpdateListBytes);
    connect(m_reply.data(), &QNetworkReply::finished, this, &Updater::updateDownloadFinished);
}

QStringList Updater::updateListLines(const QByteArray &body)
{
    // Without a zero byte the index is -1 and the whole body is used. The bytes "1\r\n2.5=a\n\n"
    // followed by a zero byte and more data give the two lines "1" and "2.5=a"; the trimming also
    // removes the carriage return.
    const int zero = body.indexOf('\0');
    const QByteArray text = (zero >= 0 ? body.left(zero) : body).trimmed();
    QStringList lines;
    const QList<QByteArray> rawLines = text.split('\n');
    for (const QByteArray &raw : rawLines) {
        const QString line = QString::fromLatin1(raw).trimmed();
        if (!line.isEmpty())
            lines.append(line);
    }
    return lines;
}

void Updater::updateDownloadFinished()
{
    // sender() is null when the slot is not run by a signal, and a reply other than the pending
    // one is ignored.
    QNetworkReply *reply = qobject_cast<QNetworkReply *>(sender());
    if (!reply || reply != m_reply)
        return;
    // Cleared before the signal below, because a receiver may start a new check whose reply must
    // not be overwritten afterwards.
    m_reply = nullptr;
    // Tested before error(), so an oversized list is logged with the size text whatever network
    // error the reply carries.
    if (ReplySizeLimit::exceeded(reply, ReplySizeLimit::UpdateListBytes)) {
        log(QStringLiteral("Error downloding update data: %1")
                .arg(ReplySizeLimit::errorText(ReplySizeLimit::UpdateListBytes)));
    } else if (reply->error() != QNetworkReply::NoError) {
        log(QStringLiteral("Error downloding update data: %1").arg(redactSecrets(reply->errorString())));
    } else {
        AppVersion found;
        if (parseUpdateFile(updateListLines(reply->readAll()), found)) {
            log(QStringLiteral("New version: %1").arg(found.toString()));
            emit updateAvailable(found.toString());
        } else {
            log(QStringLiteral("No new versions."));
        }
    }
    // The reply is still emitting finished() here, so it is deleted later from the event loop.
    reply->deleteLater();
}

// The first line is a return code: 0 means no updates, -1 puts a message on the second line, 1 is
// followed by version lines, and other numbers end quietly in false. `version` is written only
// when the result is true.
bool Updater::parseUpdateFile(const QStringList &lines, AppVersion &version) const
{
    if (lines.isEmpty())
        return false;
    bool ok = false;
    const int code = lines.first().trimmed().toInt(&ok, 10);
    if (!ok) {
        log(QStringLiteral("Wrong retcode: %1").arg(lines.first()));
        return false;
    }
    if (code == 0) {
        log(QStringLiteral("No updates on server."));
        return false;
    }
    if (code == -1) {
        log(lines.size() > 1 ? lines.at(1).trimmed() : QStringLiteral("Can't read next line"));
        return false;
    }
    if (code != 1)
        return false;
    for (int i = 1; i < lines.size(); ++i) {
        const QString &line = lines.at(i);
        // The version is the text before the first equals sign; lines without one, or whose
        // version does not parse, are skipped.
        const int equals = line.indexOf(QLatin1Char('='));
        if (equals < 0)
            continue;
        AppVersion candidate;
        if (!candidate.parse(line.left(equals)))
            continue;
        // The first greater version in list order wins, not the highest: with 3.0 running, a list
        // of 2.9, 3.1 and 3.4 gives 3.1.
        if (candidate > m_currentVersion) {
            version = candidate;
            return true;
        }
    }
    return false;
}

void Updater::startUpdate()
{
    log(QStringLiteral("Run updater and exit."));
    UpdaterLauncher launcher;
    UpdaterLauncher::Request request;
    request.listUrl = m_listAddress;
    request.serverAddress = m_serverAddress ? m_serverAddress() : QString();
    request.version = m_currentVersion.toString();
    request.processId = QCoreApplication::applicationPid();
    request.executablePath = QCoreApplication::applicationFilePath();
    const QStringList arguments = UpdaterLauncher::arguments(request);
    log(QStringLiteral("%1 %2").arg(launcher.program(), redactSecrets(arguments.join(QLatin1Char(' ')))));

    QString error;
    const bool started = launcher.start(arguments, &error);
    log(QStringLiteral("Result: %1").arg(started ? 1 : 0));
    // The program ends only after a reported start; otherwise it keeps running and the user gets
    // the message below.
    if (started) {
        if (m_quit)
            m_quit();
        else
            QCoreApplication::exit(0);
        return;
    }
    // The user agreed to update: say that it did not happen instead of silently closing.
    log(QStringLiteral("Updater not started: %1").arg(error));
    QString text = tr("The new version could not be installed automatically.") + QLatin1Char('\n') + error;
    const QString downloadPage = m_downloadPage ? m_downloadPage() : QString();
    if (!downloadPage.isEmpty())
        text += QLatin1Char('\n') + tr("You can download it from %1").arg(downloadPage);
    // Emitted ahead of the warning box, so directly connected receivers run before it is shown.
    emit updateFailed(text);
    DialogSeam::warning(nullptr, tr("Software Update"), text);
}
