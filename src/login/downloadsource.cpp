#include "downloadsource.h"

#include "appfolders.h"
#include "datafile.h"
#include "serverlog.h"
#include "utils.h"

#include <QCryptographicHash>
#include <QDir>
#include <QStorageInfo>
#include <QTimer>

namespace {

const QString kOfflineMark = QStringLiteral("off_");
const QString kServersFolder = QStringLiteral("servers/");

qint64 freeSpace(const QString &folder)
{
    const QStorageInfo storage(folder);
    return storage.isValid() ? storage.bytesAvailable() : 0;
}

// The cache folder and each server and account's folder in it.
QStringList downloadFolders(const QString &folder)
{
    QStringList folders { folder };
    const QDir servers(QDir(folder).filePath(kServersFolder));
    for (const QString &scope : servers.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks))
        folders << servers.filePath(scope);
    return folders;
}

} // namespace

DownloadSource::DownloadSource(const QString &cdir, FileFormat format, const QString &extension,
                               QObject *parent)
    : QObject(parent)
    , m_folder(cdir)
    , m_extension(extension)
    , m_format(format)
{
    if (!m_folder.isEmpty() && !m_folder.endsWith(QLatin1Char('/')))
        m_folder += QLatin1Char('/');
    makeDirectory(m_folder);
    m_maxFolderSize = qMin(freeSpace(m_folder) / 5, MaxFolderSizeLimit);
    updateScope();
}

DownloadSource::~DownloadSource()
{
    // A download cut short by shutdown leaves no incomplete file behind.
    if (m_output.isOpen()) {
        m_output.close();
        m_output.remove();
    }
}

void DownloadSource::setLoginPassword(const QString &login, const QString &password)
{
    m_login = login;
    m_password = password;
    updateScope();
}

void DownloadSource::setServer(const QUrl &server)
{
    m_server = server;
    updateScope();
}

QString DownloadSource::scopeKey(const QUrl &server, const QString &login)
{
    const QString origin = server.scheme().toLower() + QStringLiteral("://") + server.host().toLower()
        + QLatin1Char(':') + QString::number(server.port(-1));
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(origin.toUtf8());
    hash.addData("\n", 1);
    hash.addData(login.toUtf8());
    return QString::fromLatin1(hash.result().toHex().left(32));
}

void DownloadSource::updateScope()
{
    const QString folder = m_folder + kServersFolder + scopeKey(m_server, m_login) + QLatin1Char('/');
    int abandoned = -1;
    {
        QMutexLocker locker(&m_lock);
        if (folder == m_scopeFolder)
            return;
        m_scopeFolder = folder;
        // Ids name other scans on another server or account.
        m_entries.clear();
        m_queue.clear();
        // So does the download under way: left running, its id would pass for the new folder's
        // scan of that id (taken as being fetched, never queued, its end reported on that scan).
        // It ends here with its partial file.
        if (m_output.isOpen()) {
            m_output.close();
            m_output.remove();
        }
        abandoned = m_currentId;
        m_currentId = -1;
    }
    if (abandoned >= 0) {
        stopTransfer();
        emit finished(abandoned, true, tr("The server or account changed before the download ended."));
    }
    // Made for a signed-in account (and by the first download): the server set before the login
    // leaves no empty folder behind.
    if (!m_login.isEmpty())
        makeDirectory(folder);
}

QString DownloadSource::scopeFolder() const
{
    QMutexLocker locker(&m_lock);
    return m_scopeFolder;
}

void DownloadSource::setEntry(int id, qint64 created, int kind)
{
    QMutexLocker locker(&m_lock);
    m_entries.insert(id, { created, kind });
}

QString DownloadSource::getTempCacheFileName(int id) const
{
    QMutexLocker locker(&m_lock);
    return fileNameLocked(id);
}

QString DownloadSource::fileNameLocked(int id) const
{
    const auto entry = m_entries.constFind(id);
    if (entry == m_entries.cend())
        return m_scopeFolder + QString::number(id) + QLatin1Char('.') + m_extension;
    return m_scopeFolder
        + QStringLiteral("%1_%2_%3.%4").arg(id).arg(entry->created).arg(entry->kind).arg(m_extension);
}

bool DownloadSource::isValidContent(const QByteArray &content, int format)
{
    const QByteArray text = content.trimmed();
    switch (format) {
    case ScanFile:
        return text.left(8).toLower() == "<lumetra" && text.right(10).toLower() == "</lumetra>";
    case JsonObject:
        return text.startsWith('{') && text.endsWith('}');
    default:
        return false;
    }
}

bool DownloadSource::exists(int id)
{
    QMutexLocker locker(&m_lock);
    // The file under a running download is incomplete by nature: not there yet, and left alone.
    if (id == m_currentId)
        return false;
    const QString name = fileNameLocked(id);
    QFile file(name);
    if (!file.exists())
        return false;
    if (!file.open(QIODevice::ReadOnly)) {
        serverLog(QStringLiteral("Cached file '%1' cannot be read: %2").arg(name, file.errorString()));
        return false;
    }
    const bool valid = isValidContent(file.readAll(), m_format);
    file.close();
    if (!valid)
        file.remove();
    return valid;
}

bool DownloadSource::isDownloading(int id)
{
    QMutexLocker locker(&m_lock);
    return id == m_currentId || m_queue.contains(id);
}

QList<int> DownloadSource::queue()
{
    QMutexLocker locker(&m_lock);
    return m_queue;
}

int DownloadSource::currentId()
{
    QMutexLocker locker(&m_lock);
    return m_currentId;
}

void DownloadSource::append(int id)
{
    bool start = false;
    {
        QMutexLocker locker(&m_lock);
        if (id == m_currentId || m_queue.contains(id))
            return;
        m_queue.prepend(id);
        start = m_queue.size() == 1 && !m_output.isOpen();
    }
    emit added(id);
    if (start)
        QTimer::singleShot(0, this, &DownloadSource::startNextDownload);
}

void DownloadSource::moveToTop(int id)
{
    QMutexLocker locker(&m_lock);
    const int index = m_queue.indexOf(id);
    if (index > 0)
        m_queue.move(index, 0);
}

void DownloadSource::clearCache()
{
    for (const QString &folder : downloadFolders(m_folder))
        clearDirectory(folder, QStringLiteral("*.") + m_extension, kOfflineMark);
}

void DownloadSource::clearOldCache(int days)
{
    clearOldFiles(m_folder, m_extension, days);
}

void DownloadSource::clearOldFiles(const QString &folder, const QString &extension, int days)
{
    const QDateTime limit = QDateTime::currentDateTime().addDays(-days);
    for (const QString &each : downloadFolders(folder))
        clearDirectory(each, QStringLiteral("*.") + extension, kOfflineMark, limit);
}

void DownloadSource::changeUrl(const QString &pattern)
{
    Q_UNUSED(pattern)
}

void DownloadSource::stopTransfer() { }

void DownloadSource::trimFolder()
{
    // The limit holds for the whole cache folder: the downloads of every server and account
    // together, the oldest going first wherever they are.
    const qint64 limit = freeSpace(m_folder) < m_maxFolderSize / 5 ? m_maxFolderSize / 5 : m_maxFolderSize;
    clearDirectoriesMaxSize(downloadFolders(m_folder), limit, QStringLiteral("*.") + m_extension,
                            kOfflineMark);
}

void DownloadSource::startNextDownload()
{
    for (;;) {
        int id = -1;
        {
            QMutexLocker locker(&m_lock);
            if (m_queue.isEmpty() || m_output.isOpen())
                return;
            id = m_queue.takeFirst();
            m_currentId = id;
            m_lastPercent = -1;
        }

        trimFolder();

        QString problem;
        {
            QMutexLocker locker(&m_lock);
            // A server and account's folder is made with its first download.
            makeDirectory(m_scopeFolder);
            m_output.setFileName(fileNameLocked(id));
            if (!m_output.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
                problem = QStringLiteral("Problem opening save file '%1': %2")
                              .arg(m_output.fileName(), m_output.errorString());
                m_currentId = -1;
            }
        }
        if (!problem.isEmpty()) {
            serverLog(problem);
            continue;
        }
        emit started(id);
        startDownload();
        return;
    }
}

void DownloadSource::writeReceived(const QByteArray &bytes)
{
    if (m_output.isOpen() && !bytes.isEmpty())
        m_output.write(bytes);
}

void DownloadSource::reportProgress(qint64 received, qint64 total)
{
    if (total <= 0)
        return;
    const int percent = int(qBound<qint64>(0, received * 100 / total, 100));
    int id = -1;
    {
        QMutexLocker locker(&m_lock);
        if (percent == m_lastPercent || m_currentId < 0)
            return;
        m_lastPercent = percent;
        id = m_currentId;
    }
    emit downloading(id, percent);
}

bool DownloadSource::isAnotherScan(const QString &path, qint64 created, int kind)
{
    DataFile scan;
    // A file that does not load is no scan at all: the integrity test of its consumer tells.
    if (!scan.load(path))
        return false;
    // A file whose sections name no kind says nothing against the list's; its creation time does.
    const int fileKind = int(scan.expType());
    return scan.created().toSecsSinceEpoch() != created
        || (fileKind != int(ExperimentTypes::UNKNOWN_SCAN) && fileKind != kind);
}

void DownloadSource::endDownload(bool isError, const QString &errorText)
{
    int id = -1;
    bool failed = isError;
    QString text = errorText;
    {
        QMutexLocker locker(&m_lock);
        id = m_currentId;
        if (m_output.isOpen()) {
            m_output.flush();
            if (m_output.error() != QFileDevice::NoError && !failed) {
                failed = true;
                text = m_output.errorString();
            }
            m_output.close();
            // The server at the address may have changed since the list was read (another store,
            // set up anew): the file of another scan under this id is not kept as this one's.
            const auto entry = m_entries.constFind(id);
            if (!failed && m_format == ScanFile && entry != m_entries.cend()
                && isAnotherScan(m_output.fileName(), entry->created, entry->kind)) {
                failed = true;
                text = tr("The server sent another scan than the one in the list.");
                serverLog(QStringLiteral("Download %1 is not the listed scan (created %2, kind %3): not kept")
                              .arg(id)
                              .arg(entry->created)
                              .arg(entry->kind));
            }
        }
        if (failed)
            m_output.remove();
        m_currentId = -1;
    }
    emit finished(id, failed, text);
    startNextDownload();
}
