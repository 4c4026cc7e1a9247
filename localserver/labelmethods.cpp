/*
 * Registers four JSON-RPC methods that keep an account's labels in one table, where the isexp
 * column tells scan labels from card labels. Each handler reads its parameters first and then
 * holds the recursive database mutex until it returns, so no other holder of that mutex can come
 * between a check and the write it permits. The three changing methods answer a bare code: 0 for
 * success, 5 for a refused name or a failed database step, 6 for a label that ownsLabel() rejects.
 */
#include "labelmethods.h"

#include "rpcdispatcher.h"
#include "servercore.h"

namespace {

// "!expdatasplitter!" cannot travel inside environment data, so a label holding it is refused.
bool acceptableName(const QString &name)
{
    // size() counts UTF-16 units, so a character outside the basic plane uses up two of the 1000.
    return !name.contains(QLatin1String("!expdatasplitter!")) && name.size() <= 1000;
}

// The client sends ARGB as a signed 32-bit int; keep it as sent.
qint64 colorValue(const QJsonObject &fields)
{
    // Opaque red, 0xFFFF0000, arrives as -65536 and is stored and listed as that same negative
    // number.
    return RpcCall::toInteger(fields.value(QStringLiteral("color")), QStringLiteral("color"));
}

} // namespace

void LabelMethods::registerWith(RpcDispatcher &dispatcher, ServerCore &core)
{
    using C = RpcDispatcher::Convention;
    dispatcher.add(QStringLiteral("labels_getLabels"), C::Object, [&core](RpcCall &call) {
        const bool isexp = call.boolean(QStringLiteral("isexp"));
        std::lock_guard<std::recursive_mutex> lock(core.db().mutex());
        auto st = core.db().prepare(
            "SELECT id, name, color FROM labels WHERE account = ? AND isexp = ? ORDER BY id");
        st->bind(1, call.account()).bind(2, isexp ? 1 : 0);
        QJsonArray list;
        while (st->next())
            list.append(QJsonObject { { QStringLiteral("id"), st->integer(0) },
                                      { QStringLiteral("name"), st->text(1) },
                                      { QStringLiteral("color"), st->integer(2) } });
        return QJsonObject { { QStringLiteral("errorcode"), 0 },
                             { QStringLiteral("total"), list.size() },
                             { QStringLiteral("labellist"), list } };
    });
    dispatcher.add(QStringLiteral("labels_addLabel"), C::Number, [&core](RpcCall &call) {
        const bool isexp = call.boolean(QStringLiteral("isexp"));
        const QJsonObject fields = call.object(QStringLiteral("fieldsarray"));
        const QString name = RpcCall::toText(fields.value(QStringLiteral("name")), QStringLiteral("name"));
        const qint64 color = colorValue(fields);
        if (!acceptableName(name))
            return 5;
        std::lock_guard<std::recursive_mutex> lock(core.db().mutex());
        auto st = core.db().prepare("INSERT INTO labels(account, isexp, name, color) VALUES(?, ?, ?, ?)");
        st->bind(1, call.account()).bind(2, isexp ? 1 : 0).bind(3, name).bind(4, color);
        // The new id is not part of the answer; a client finds it through labels_getLabels.
        return st->exec() ? 0 : 5;
    });
    dispatcher.add(QStringLiteral("labels_editLabel"), C::Number, [&core](RpcCall &call) {
        const bool isexp = call.boolean(QStringLiteral("isexp"));
        const QJsonObject fields = call.object(QStringLiteral("fieldsarray"));
        const qint64 id = RpcCall::toInteger(fields.value(QStringLiteral("id")), QStringLiteral("id"));
        const QString name = RpcCall::toText(fields.value(QStringLiteral("name")), QStringLiteral("name"));
        const qint64 color = colorValue(fields);
        // The name is checked before ownership, so a refused name answers 5 even when the label
        // belongs to another account.
        if (!acceptableName(name))
            return 5;
        std::lock_guard<std::recursive_mutex> lock(core.db().mutex());
        if (!core.ownsLabel(call.account(), id, isexp))
            return 6;
        // This matches on the id alone, so the ownsLabel() check above is what keeps other
        // accounts' labels from being changed.
        auto st = core.db().prepare("UPDATE labels SET name = ?, color = ? WHERE id = ?");
        st->bind(1, name).bind(2, color).bind(3, id);
        return st->exec() ? 0 : 5;
    });
    dispatcher.add(QStringLiteral("labels_deleteLabel"), C::Number, [&core](RpcCall &call) {
        const bool isexp = call.boolean(QStringLiteral("isexp"));
        const qint64 id = call.integer(QStringLiteral("id"));
        std::lock_guard<std::recursive_mutex> lock(core.db().mutex());
        if (!core.ownsLabel(call.account(), id, isexp))
            return 6;
        // Clearing the references and deleting the label are committed together, so the account's
        // scans or cards are not left pointing at a label that is gone.
        ServerDatabase::Transaction transaction(core.db());
        if (!transaction.begun())
            return 5;
        // Label 0 marks a record without a label. isexp picks the table, since a label of one
        // family is used only by records of that family.
        auto reset = core.db().prepare(isexp ? "UPDATE scans SET label = 0 WHERE label = ? AND account = ?"
                                             : "UPDATE cards SET label = 0 WHERE label = ? AND account = ?");
        reset->bind(1, id).bind(2, call.account());
        auto remove = core.db().prepare("DELETE FROM labels WHERE id = ?");
        remove->bind(1, id);
        if (!reset->exec() || !remove->exec())
            return 5;
        return transaction.commit() ? 0 : 5;
    });
}
