#include "demoaccount.h"

#include "scanfixtures.h"
#include "servercore.h"

#include <QDir>
#include <QSaveFile>

#include <sodium.h>

namespace {

QString randomPassword()
{
    static const char alphabet[] = "abcdefghijkmnpqrstuvwxyzABCDEFGHJKLMNPQRSTUVWXYZ23456789";
    QString password;
    for (int i = 0; i < 12; ++i)
        password += QLatin1Char(alphabet[randombytes_uniform(sizeof(alphabet) - 1)]);
    return password;
}

} // namespace

bool DemoAccount::ensure(ServerCore &core, QString *login, QString *password)
{
    {
        std::lock_guard<std::recursive_mutex> lock(core.db().mutex());
        auto st = core.db().prepare("SELECT COUNT(*) FROM accounts");
        if (!st->next() || st->integer(0) > 0)
            return false;
    }
    *login = QStringLiteral("demo");
    *password = randomPassword();

    QSaveFile file(QDir(core.options().dataDir).filePath(QStringLiteral("demo-account.txt")));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    file.write(QStringLiteral("login: %1\npassword: %2\n").arg(*login, *password).toUtf8());
    if (!file.commit())
        return false;

    const qint64 account
        = core.accounts().createAccount(*login, *password,
                                        { { QStringLiteral("fname"), QStringLiteral("Demo") },
                                          { QStringLiteral("lname"), QStringLiteral("User") },
                                          { QStringLiteral("sex"), 0 },
                                          { QStringLiteral("birthday"), QStringLiteral("1980-05-17") },
                                          { QStringLiteral("account"), QStringLiteral("Demo account") } });
    if (account == 0)
        return false;

    std::lock_guard<std::recursive_mutex> lock(core.db().mutex());
    ServerDatabase::Transaction transaction(core.db());
    auto label = core.db().prepare("INSERT INTO labels(account, isexp, name, color) VALUES(?, ?, ?, ?)");
    label->bind(1, account).bind(2, 0).bind(3, QStringLiteral("Family")).bind(4, qint64(-65536)).exec();
    auto scanLabel = core.db().prepare("INSERT INTO labels(account, isexp, name, color) VALUES(?, ?, ?, ?)");
    scanLabel->bind(1, account)
        .bind(2, 1)
        .bind(3, QStringLiteral("Follow-up"))
        .bind(4, qint64(-16744448))
        .exec();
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
        if (card->exec() && ownCard == 0)
            ownCard = core.db().lastInsertId();
    }
    // The client cannot record meditations; the demo shows one.
    ScanFixtures::addMeditation(core, account, ownCard);
    return transaction.commit();
}
