#include "experimenttempfile.h"

#include "capturefolders.h"
#include "datafile.h"
#include "debuglogger.h"
#include "rpcworker.h"
#include "utils.h"

#include <QDataStream>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <algorithm>
#include <fcntl.h>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString kTempSeparator = QStringLiteral("!expdatasplitter!");

// Opens the copy for writing (truncating or appending) with owner-only permissions from the
// very first byte.
bool openOwnerOnly(QFile &file, bool append)
{
    const QByteArray path = QFile::encodeName(file.fileName());
    const int flags = O_WRONLY | O_CREAT | O_CLOEXEC | (append ? O_APPEND : O_TRUNC);
    const int fd = ::open(path.constData(), flags, S_IRUSR | S_IWUSR);
    if (fd < 0)
        return false;
    ::fchmod(fd, S_IRUSR | S_IWUSR);
    if (!file.open(fd, append ? QIODevice::Append | QIODevice::WriteOnly : QIODevice::WriteOnly,
                   QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    return true;
}

// The record a crash cut short, from its bytes (its length and what was written of it): a label
// keeps the whole characters written, since its text is a note; a sample is dropped, since its
// last number may have lost digits and a server refuses a recording with a malformed sample.
QString cutRecord(const QByteArray &bytes)
{
    if (bytes.size() < 4)
        return QString();
    const QByteArray body = bytes.mid(4);
    QString text;
    for (int i = 0; i + 1 < body.size(); i += 2)
        text.append(QChar(ushort((uchar(body.at(i)) << 8) | uchar(body.at(i + 1)))));
    if (!text.isEmpty() && text.at(text.size() - 1).isHighSurrogate())
        text.chop(1);
    const bool label = text.startsWith(QLatin1String("lbl;")) && text.indexOf(QLatin1Char(';'), 4) > 4;
    return label ? text : QString();
}

} // namespace

QString ExperimentTempFile::fileName()
{
    return captureCacheFolder() + QStringLiteral("tmpdata.tmp");
}

bool ExperimentTempFile::exists()
{
    return QFile::exists(fileName());
}

bool ExperimentTempFile::create(const QString &login, int cardId, const QString &userName, int userSex,
                                const QDate &userBirthday, const QString &chipId, const QDateTime &created,
                                ExperimentTypes::Type type)
{
    if (exists() && !setAsideCopy()) {
        // The earlier recording could not be set aside: it stays, and this one runs without a copy.
        DebugLogger::instance()->write(QStringLiteral("An earlier recording's crash copy is kept; "
                                                      "the new recording has none"));
        return false;
    }
    QFile file(fileName());
    if (!openOwnerOnly(file, false)) {
        DebugLogger::instance()->write(QStringLiteral("Can't create the recording's crash copy %1: %2")
                                           .arg(file.fileName(), file.errorString()));
        return false;
    }
    QDataStream out(&file);
    out.setVersion(StreamVersion);
    out << login << qint32(cardId) << userName << qint32(userSex) << userBirthday << chipId << created.toUTC()
        << qint32(type);
    file.close();
    return out.status() == QDataStream::Ok && file.error() == QFileDevice::NoError;
}

bool ExperimentTempFile::append(const QString &record)
{
    QFile file(fileName());
    if (!file.exists())
        return true;
    if (!openOwnerOnly(file, true))
        return false;
    QDataStream out(&file);
    out << record;
    file.close();
    return out.status() == QDataStream::Ok && file.error() == QFileDevice::NoError;
}

void ExperimentTempFile::remove()
{
    QFile::remove(fileName());
}

bool ExperimentTempFile::getData(DataFile &file, QString &login, int &cardId)
{
    return getData(fileName(), file, login, cardId);
}

bool ExperimentTempFile::getData(const QString &path, DataFile &file, QString &login, int &cardId)
{
    QFile in(path);
    if (!in.exists() || !in.open(QIODevice::ReadOnly))
        return false;
    QDataStream stream(&in);
    stream.setVersion(StreamVersion);
    file.setFileName(in.fileName());

    QString storedLogin, userName, chipId;
    qint32 storedCard = 0, sex = 0, type = 0;
    QDate birthday;
    QDateTime created;
    stream >> storedLogin >> storedCard >> userName >> sex >> birthday >> chipId >> created >> type;
    if (stream.status() != QDataStream::Ok) {
        // A header cut short: what was read stays, the rest is empty or zero.
        stream.resetStatus();
    }
    login = storedLogin;
    cardId = storedCard;
    file.setUserName(userName);
    file.setUserSex(sex);
    file.setUserBirthday(birthday);
    file.setChipId(chipId);
    file.setCreated(created);
    file.setModified(created);
    file.setExpType(static_cast<ExperimentTypes::Type>(type));
    file.setIsOffline(true);
    file.setComments(QString());

    QString data;
    while (!stream.atEnd()) {
        const qint64 start = in.pos();
        QString record;
        stream >> record;
        if (stream.status() != QDataStream::Ok) {
            in.seek(start);
            record = cutRecord(in.readAll());
            if (!record.isEmpty())
                data += kTempSeparator + record;
            break;
        }
        data += kTempSeparator + record;
    }
    file.setOfflineDataString(data);
    file.setExpLength(type == ExperimentTypes::ENVIRONMENT_SCAN ? dataLength(data) : 0);
    return true;
}

bool ExperimentTempFile::isCopyOf(const QDateTime &created, ExperimentTypes::Type type)
{
    QFile in(fileName());
    if (!in.open(QIODevice::ReadOnly))
        return false;
    QDataStream stream(&in);
    stream.setVersion(StreamVersion);
    QString login, userName, chipId;
    qint32 cardId = 0, sex = 0, storedType = 0;
    QDate birthday;
    QDateTime stored;
    stream >> login >> cardId >> userName >> sex >> birthday >> chipId >> stored >> storedType;
    return stream.status() == QDataStream::Ok && storedType == qint32(type) && stored == created.toUTC();
}

QStringList ExperimentTempFile::keptCopies()
{
    QList<QFileInfo> files
        = listDirectory(captureCacheFolder(), QStringLiteral("tmpdata_*.tmp"), QString(), QDir::Name);
    std::stable_sort(files.begin(), files.end(), [](const QFileInfo &a, const QFileInfo &b) {
        return a.lastModified() < b.lastModified();
    });
    QStringList paths;
    for (const QFileInfo &info : qAsConst(files))
        paths.append(info.absoluteFilePath());
    return paths;
}

bool ExperimentTempFile::setAsideCopy()
{
    DataFile file;
    QString login;
    int cardId = 0;
    if (getData(file, login, cardId) && file.offlineDataString().isEmpty()) {
        remove();
        return !exists();
    }
    // The same bytes under another name: the account and everything recorded stay as written.
    const QString target
        = findSuitableFileName(captureCacheFolder(), QStringLiteral("tmpdata_"), QStringLiteral("tmp"));
    if (!QFile::rename(fileName(), target)) {
        DebugLogger::instance()->write(
            QStringLiteral("Can't set the interrupted recording aside as %1").arg(target));
        return false;
    }
    return true;
}

void ExperimentTempFile::upload(const QString &login)
{
    QStringList copies = keptCopies();
    if (exists())
        copies.prepend(fileName());
    for (const QString &path : qAsConst(copies)) {
        DataFile file;
        QString storedLogin;
        int cardId = 0;
        if (!getData(path, file, storedLogin, cardId))
            continue;
        if (file.offlineDataString().isEmpty()) {
            QFile::remove(path);
            continue;
        }
        // A recording made offline belongs to no account and names no card: like an offline
        // scan it goes with the next login, and the server files it under that account's card
        // of the person. A copy of an account waits for that account, unless every copy is asked
        // for.
        const bool offline = isOfflineCopy(storedLogin, cardId);
        if (!offline && !login.trimmed().isEmpty() && storedLogin.trimmed() != login.trimmed())
            continue;
        if (RPCWorker::syncUpload(&file, offline ? OfflineCardId : cardId) == 0)
            QFile::remove(path);
    }
}

bool ExperimentTempFile::isOfflineCopy(const QString &storedLogin, int cardId)
{
    // A recording of an account is always of one of its cards; the offline window has none (an
    // earlier version wrote the login of the last account there, with card 0).
    return storedLogin.trimmed().isEmpty() || cardId <= 0;
}

int ExperimentTempFile::dataLength(const QString &data)
{
    const QStringList records = data.split(kTempSeparator, Qt::SkipEmptyParts);
    if (records.size() < 2)
        return 0;
    bool haveFirst = false;
    qint64 first = 0, last = 0;
    for (const QString &record : records) {
        if (record.startsWith(QLatin1String("lbl")))
            continue;
        // Sample times are the recorder's unsigned 32-bit seconds; anything else in a tampered
        // copy is not a sample time.
        bool ok = false;
        const qint64 t = record.section(QLatin1Char(';'), 0, 0).toLongLong(&ok);
        if (!ok || t < 0 || t > qint64(std::numeric_limits<quint32>::max()))
            continue;
        if (!haveFirst) {
            first = t;
            haveFirst = true;
        }
        last = t;
    }
    // The span from the first sample to the last (negative when the clock was set back), held
    // within an int.
    return haveFirst ? int(qBound<qint64>(std::numeric_limits<int>::min(), last - first,
                                          std::numeric_limits<int>::max()))
                     : 0;
}
