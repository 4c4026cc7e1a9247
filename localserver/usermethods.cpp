/*
 * Answers the "user_getInfo" call with one account row as JSON, after turning away programs below
 * the configured minimum version. The version check comes first and needs no database access; the
 * row is then read under the database lock, and a missing row and a failed read end in different
 * errors.
 */
#include "usermethods.h"

#include "rpcdispatcher.h"
#include "servercore.h"

#include <QJsonDocument>
#include <QStringList>

bool UserMethods::isOlder(const QString &version, const QString &minimum)
{
    if (minimum.isEmpty())
        return false;
    const QStringList a = version.split(QLatin1Char('.'));
    const QStringList b = minimum.split(QLatin1Char('.'));
    // Parts compare as numbers and missing ones count as 0: "1.9" is older than "1.10" because 9 <
    // 10, while "1.2" equals "1.2.0". A part that is not a number also counts as 0, so an empty
    // version is older than "1.0".
    for (int i = 0; i < qMax(a.size(), b.size()); ++i) {
        const int x = i < a.size() ? a.at(i).toInt() : 0;
        const int y = i < b.size() ? b.at(i).toInt() : 0;
        if (x != y)
            return x < y;
    }
    return false;
}

void UserMethods::registerWith(RpcDispatcher &dispatcher, ServerCore &core)
{
    dispatcher.add(QStringLiteral("user_getInfo"), RpcDispatcher::Convention::Object, [&core](RpcCall &call) {
        if (isOlder(call.text(QStringLiteral("softversion"), QString()), core.options().minVersion))
            throw RpcRefusal { 6 };
        // Held until the answer is built, because the getters read from the live statement. The
        // statement is declared after the lock and so is destroyed before the lock is released.
        std::lock_guard<std::recursive_mutex> lock(core.db().mutex());
        auto st = core.db().prepare("SELECT fname, lname, sex, birthday, account, functions, kvxversion, "
                                    "vantraversion, sentexpcount FROM accounts WHERE id = ?");
        st->bind(1, call.account());
        if (!st->next()) {
            // The login was just checked, so a missing row is an account removed meanwhile; a read
            // that failed is the server's fault and must not tell the program its login is unknown.
            if (!st->ok())
                throw RpcError { -32603, QStringLiteral("Internal error: the account could not be read") };
            throw RpcRefusal { 1 };
        }
        QJsonObject functions = AccountStore::defaultFunctions(core.baseUrl());
        // The column numbers follow the SELECT list, from 0. Only NULL keeps the default table;
        // text that is not a JSON object gives an empty one.
        if (!st->isNull(5))
            functions = QJsonDocument::fromJson(st->text(5).toUtf8()).object();
        return QJsonObject {
            { QStringLiteral("errorcode"), 0 },
            { QStringLiteral("fname"), st->text(0) },
            { QStringLiteral("lname"), st->text(1) },
            { QStringLiteral("sex"), st->integer(2) },
            { QStringLiteral("birthday"), st->text(3) },
            { QStringLiteral("account"), st->text(4) },
            { QStringLiteral("functions"), functions },
            { QStringLiteral("data_res_versions"),
              QJsonObject { { QStringLiteral("kvx"), st->integer(6) },
                            { QStringLiteral("vantra"), st->integer(7) } } },
            { QStringLiteral("sentexpcount"), st->integer(8) },
        };
    });
}
