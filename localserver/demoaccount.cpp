#include "demoaccount.h"

#include "capturemethods.h"
#include "scanfixtures.h"
#include "servercore.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QRandomGenerator>
#include <QSaveFile>

#include <cmath>

namespace {

// The line of the password file in place of a password set with the account command.
const char *const kSetByHand = "The password was set with lumetra-server --set-password and is kept nowhere.";

// The chip id the device emulator reports, so the demo scans look like the emulator's own.
const QString kDemoChip = QStringLiteral("E0A1B2C3D4E5F60718293A4B");

// Two full scans of the demo's own card a month apart. Calculated before the store's write lock
// is taken: the calculation takes seconds, and an account command started meanwhile would wait
// for the lock that long. One that cannot be calculated is left out, as a client's would be.
QVector<CaptureMethods::PreparedScan> prepareDemoScans(ServerCore &core)
{
    CaptureMethods capture(core);
    QVector<CaptureMethods::PreparedScan> prepared;
    for (int s = 0; s < 2; ++s) {
        QVector<FingerImage> images;
        for (int finger = 0; finger < 10; ++finger) {
            FingerImage image;
            image.slot = finger;
            image.finger = finger;
            image.png = DemoAccount::glowPicture(finger, s == 0 ? 0.92 : 0.97, quint32(1000 * s + finger));
            image.adddata
                = QStringLiteral("device{type=LUMETRA3|chipid=%cid%%1|gain=3|hi_volt=80}").arg(kDemoChip);
            images.append(image);
        }
        CaptureMethods::PreparedScan scan;
        prepared.append(capture.prepareFullScan(kDemoChip, images, &scan) ? scan
                                                                          : CaptureMethods::PreparedScan());
    }
    return prepared;
}

// The demo scans stored, and the before/after pair of them; false when a statement failed.
bool addDemoScans(ServerCore &core, qint64 account, qint64 card,
                  const QVector<CaptureMethods::PreparedScan> &prepared)
{
    CaptureMethods capture(core);
    const qint64 now = ServerCore::now();
    qint64 scans[2] = { 0, 0 };
    for (int s = 0; s < 2 && s < prepared.size(); ++s) {
        if (prepared.at(s).result.isEmpty())
            continue;
        scans[s]
            = capture.addPreparedScan(account, card, now - (s == 0 ? 30 * 86400 : 86400), prepared.at(s));
        if (scans[s] == 0)
            return false;
    }
    return !(scans[0] && scans[1]) || ScanFixtures::addBeforeAfter(core, account, scans[0], scans[1]) != 0;
}

} // namespace

QByteArray DemoAccount::glowPicture(int finger, double vigour, quint32 seed)
{
    constexpr int width = 370, height = 285;
    constexpr double cx = 185, cy = 142, inner = 52;
    QRandomGenerator random(seed);
    QImage image(width, height, QImage::Format_Grayscale8);
    const double phase = finger * 0.7;
    for (int y = 0; y < height; ++y) {
        uchar *line = image.scanLine(y);
        for (int x = 0; x < width; ++x) {
            const double dx = x - cx, dy = y - cy;
            const double r = std::sqrt(dx * dx + dy * dy);
            const double angle = std::atan2(dy, dx);
            const double reach
                = (28 + 4 * std::sin(3 * angle + phase) + 3 * std::sin(7 * angle - phase)) * vigour;
            double level = 6 + random.bounded(10);
            if (r >= inner && r < inner + reach) {
                const double t = (r - inner) / reach;
                level += (172 + 16 * std::sin(2 * angle + phase)) * vigour * (1 - t * t);
            }
            line[x] = uchar(std::min(255.0, level));
        }
    }
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

QString DemoAccount::passwordFile(const QString &dataDir)
{
    return QDir(dataDir).filePath(QStringLiteral("demo-account.txt"));
}

bool DemoAccount::ensure(ServerCore &core, QString *login, QString *password, QString *error)
{
    // It is only made while the store has no account. Looked at first without the write lock, so
    // that a start of a store in use does not calculate the demo scans for nothing.
    {
        std::lock_guard<std::recursive_mutex> lock(core.db().mutex());
        auto st = core.db().prepare("SELECT COUNT(*) FROM accounts");
        if (!st->next() || st->integer(0) > 0)
            return false;
    }
    const QVector<CaptureMethods::PreparedScan> scans
        = core.options().demoScans ? prepareDemoScans(core) : QVector<CaptureMethods::PreparedScan>();

    // The account with its labels, cards, meditation and scans is one transaction: a start that is
    // stopped or fails on the way leaves no account, and the next one makes the demo again whole
    // (a part left alone would stay so). Every statement's failure ends it at once: after some
    // (a full disk, an I/O error) SQLite has undone the transaction itself, and whatever came
    // after would be written alone and stay.
    std::lock_guard<std::recursive_mutex> lock(core.db().mutex());
    auto failed = [&] {
        if (error) {
            const QString reason = core.db().lastError();
            *error
                = QStringLiteral("the demo account was not made (%1); nothing of it was stored, and the next "
                                 "start makes it again")
                      .arg(reason.isEmpty() ? QStringLiteral("the store refused it") : reason);
        }
        return false;
    };
    ServerDatabase::Transaction transaction(core.db());
    if (!transaction.begun())
        return failed();
    // Each step stored whole, and the transaction still open.
    auto stored = [&](bool ok) { return ok && core.db().inTransaction(); };
    {
        auto st = core.db().prepare("SELECT COUNT(*) FROM accounts");
        if (!st->next())
            return failed();
        // An account command made one meanwhile.
        if (st->integer(0) > 0)
            return false;
    }
    const QString demoLogin = QString::fromLatin1(Login);
    const QString demoPassword = AccountStore::generatePassword();
    const qint64 account
        = core.accounts().createAccount(demoLogin, demoPassword,
                                        { { QStringLiteral("fname"), QStringLiteral("Demo") },
                                          { QStringLiteral("lname"), QStringLiteral("User") },
                                          { QStringLiteral("sex"), 0 },
                                          { QStringLiteral("birthday"), QStringLiteral("1980-05-17") },
                                          { QStringLiteral("account"), QStringLiteral("Demo account") } });
    if (!stored(account != 0))
        return failed();
    auto label = core.db().prepare("INSERT INTO labels(account, isexp, name, color) VALUES(?, ?, ?, ?)");
    label->bind(1, account).bind(2, 0).bind(3, QStringLiteral("Family")).bind(4, qint64(-65536));
    if (!stored(label->exec()))
        return failed();
    auto scanLabel = core.db().prepare("INSERT INTO labels(account, isexp, name, color) VALUES(?, ?, ?, ?)");
    scanLabel->bind(1, account).bind(2, 1).bind(3, QStringLiteral("Follow-up")).bind(4, qint64(-16744448));
    if (!stored(scanLabel->exec()))
        return failed();
    struct Card
    {
        const char *name;
        int sex;
        const char *birthday;
    };
    qint64 ownCard = 0;
    for (const Card &c : { Card { "demo", 0, "1980-05-17" }, Card { "Anna Berg", 1, "1975-11-02" },
                           Card { "Peter Lind", 0, "1992-03-28" }, Card { "Maria Sol", 1, "" } }) {
        auto card = core.db().prepare("INSERT INTO cards(account, name, sex, birthday) VALUES(?, ?, ?, ?)");
        card->bind(1, account)
            .bind(2, QString::fromUtf8(c.name))
            .bind(3, c.sex)
            .bind(4, QString::fromLatin1(c.birthday));
        if (!stored(card->exec()))
            return failed();
        if (ownCard == 0)
            ownCard = core.db().lastInsertId();
    }
    // The client cannot record meditations; the demo shows one.
    if (!stored(ScanFixtures::addMeditation(core, account, ownCard) != 0))
        return failed();
    if (!stored(addDemoScans(core, account, ownCard, scans)))
        return failed();
    if (!transaction.commit())
        return failed();
    *login = demoLogin;
    *password = demoPassword;

    // Written once the account is there: a start stopped before would leave a file naming an
    // account that does not exist. One stopped between the two leaves no file, which the next
    // start tells.
    QString unwritten;
    if (!writePasswordFile(core.options().dataDir,
                           QStringLiteral("login: %1\npassword: %2\n").arg(demoLogin, demoPassword).toUtf8(),
                           &unwritten)
        && error)
        *error = QStringLiteral("the demo account was made, but its password cannot be written to %1")
                     .arg(unwritten);
    return true;
}

QString DemoAccount::savedPasswordFile(ServerCore &core, QString *problem)
{
    // Only the file that holds the password the store has for the demo account is named: a file
    // left by a start stopped before its demo account was stored names no account, and a start
    // stopped after the account was stored but before its file was written left none.
    const QString path = passwordFile(core.options().dataDir);
    const QString login = QString::fromLatin1(Login);
    if (core.accounts().accountId(login) == 0)
        return QString();
    const QString setNew = QStringLiteral("set a new one with: lumetra-server --data %1 --set-password %2")
                               .arg(core.options().dataDir, login);
    auto refuse = [&](const QString &what) {
        if (problem)
            *problem = what + setNew;
        return QString();
    };
    const QFileInfo info(path);
    if (!info.exists())
        return refuse(
            QStringLiteral("the demo account's password is kept nowhere (%1 is missing); ").arg(path));
    if (!info.isFile())
        return refuse(
            QStringLiteral(
                "the demo account's password cannot be read from %1 (it is not a file); remove it and ")
                .arg(path));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return refuse(QStringLiteral("the demo account's password cannot be read from %1 (%2); ")
                          .arg(path, file.errorString()));
    QString password;
    bool setByHand = false;
    for (const QByteArray &line : file.readAll().split('\n')) {
        if (line.startsWith("password: "))
            password = QString::fromUtf8(line.mid(int(qstrlen("password: "))));
        else if (line == kSetByHand)
            setByHand = true;
    }
    // Its owner chose or was shown the password set since, which is kept nowhere in the clear.
    if (password.isEmpty() && setByHand)
        return QString();
    if (password.isEmpty())
        return refuse(QStringLiteral("%1 does not hold the demo account's password; ").arg(path));
    const AuthResult check = core.accounts().authenticatePlain(login, AccountStore::passwordDigest(password));
    if (check.code == AuthResult::CheckFailed) {
        if (problem)
            *problem = QStringLiteral("whether %1 holds the demo account's password cannot be checked now")
                           .arg(path);
        return QString();
    }
    if (check.code != 0)
        return refuse(QStringLiteral("%1 does not hold the demo account's password; ").arg(path));
    return path;
}

bool DemoAccount::writePasswordFile(const QString &dataDir, const QByteArray &text, QString *error)
{
    QSaveFile file(passwordFile(dataDir));
    bool written = file.open(QIODevice::WriteOnly);
    if (written) {
        file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        file.write(text);
        written = file.commit();
    }
    if (!written && error)
        *error = QStringLiteral("%1 (%2)").arg(file.fileName(), file.errorString());
    return written;
}

bool DemoAccount::notePasswordSetByHand(const QString &dataDir, QString *error)
{
    return writePasswordFile(dataDir, QByteArray("login: ") + Login + '\n' + kSetByHand + '\n', error);
}
