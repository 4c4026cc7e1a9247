// Arbitrary bytes as a scan file: the reader must never crash, every getter must cope with
// whatever the tree holds, and a tree that was read must write out and read back unchanged.

#include "kvxdocument.h"

#include <QJsonObject>

#include <cstdint>
#include <cstdlib>

namespace {

// Asks each value for every type, whatever it really holds, then goes down into the children.
// Results are dropped, as only surviving the calls matters.
void exercise(const KVXNode *node, int depth)
{
    // The root is depth 0, so levels 0 to 64 are visited and deeper ones skipped; this bounds the
    // recursion on a deeply nested file.
    if (depth > 64)
        return;
    const auto &values = node->values();
    for (int i = 0; i < values.size(); ++i) {
        const QString &name = values.nameAt(i);
        node->intValue(name, 0);
        node->doubleValue(name, 0);
        node->stringValue(name, QString());
        // The second name is the first plus W: Left is paired with LeftW.
        node->intValueAlt(name, name + QLatin1Char('W'), true, 0);
        node->doubleValueAlt(name, name + QLatin1Char('W'), true, 0);
        node->boolValue(name, 1);
        node->dateValue(name);
        node->dateTimeValue(name, true);
        node->intArray(name, 256);
        node->doubleArray(name, 256);
        node->pointArray(name, 256);
        values.at(i)->toVariant();
    }
    const auto &children = node->children();
    for (int i = 0; i < children.size(); ++i) {
        node->childAlt(children.nameAt(i), children.nameAt(i) + QLatin1Char('W'), true);
        exercise(children.at(i), depth + 1);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // Wraps the caller's buffer without copying, so it is valid only during this call.
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), int(size));
    KVXDocument doc;
    const bool loaded = doc.loadData(bytes);

    // Doubled, leading and trailing slashes and an empty path are tried too, also when loading
    // failed.
    for (const char *path :
         { "lumetra", "lumetra/energy/fingers", "//lumetra//expinfo/", "", "lumetra/userinfo" })
        doc.path(QString::fromLatin1(path));
    doc.stringData(QStringLiteral("lumetra/userinfo"), QStringLiteral("name"), QString());
    doc.dateTimeData(QStringLiteral("lumetra/expinfo"), QStringLiteral("created"), true);
    exercise(doc.rootNode(), 0);
    QJsonObject object;
    KVXDocument::toJSON(doc.rootNode(), object, { QStringLiteral("image") });
    doc.toJSONString(QStringLiteral("lumetra"), {});

    if (loaded) {
        const QByteArray written = doc.saveToData();
        KVXDocument reread;
        if (!reread.loadData(written))
            std::abort();
        // Compared with the first written form, not with the input, which may spell the same tree
        // differently.
        if (reread.saveToData() != written)
            std::abort();
    }
    return 0;
}
