#pragma once

#include <QPair>
#include <QString>
#include <QVector>

#include <vector>

class KVXNode;

// One node of a scan file tree: named values (written as <name value="…"/>) and child nodes.
// The server builds results with it, stores them as text and resolves data paths in them.
class ScanNode
{
public:
    // Elements nested deeper than this are refused when text is parsed; real scan files nest a
    // handful of levels.
    static constexpr int maxDepth = 256;

    ScanNode() = default;
    explicit ScanNode(const QString &name)
        : m_name(name)
    {
    }
    ScanNode(const ScanNode &) = default;
    ScanNode(ScanNode &&) noexcept = default;
    ScanNode &operator=(const ScanNode &) = default;
    ScanNode &operator=(ScanNode &&) noexcept = default;
    // Takes the tree apart without recursion, however deep it is.
    ~ScanNode();

    const QString &name() const { return m_name; }
    void setName(const QString &name) { m_name = name; }

    void setValue(const QString &key, const QString &value);
    void setValue(const QString &key, qint64 value);
    void setValue(const QString &key, int value) { setValue(key, qint64(value)); }
    void setValue(const QString &key, double value);
    bool hasValue(const QString &key) const;
    QString value(const QString &key) const;
    const QVector<QPair<QString, QString>> &values() const { return m_values; }

    // The child of that name, created when missing.
    ScanNode &child(const QString &name);
    const ScanNode *findChild(const QString &name) const;
    void addChild(ScanNode node);
    const std::vector<ScanNode> &children() const { return m_children; }

    // The node with its element, as scan file text.
    QString toXml() const;

    // Reads the text of one element (as written by toXml()); false on malformed text and on
    // elements nested deeper than maxDepth.
    static bool parse(const QString &xml, ScanNode *out);

    // Resolves "//*/a/b/key" (a/b/key below any node at any depth, shallowest first) or a plain
    // "a/b/key" relative to this node. False when nothing matches.
    bool resolve(const QString &path, QString *value) const;

private:
    static bool fromFileTree(const QString &name, const KVXNode *node, int depth, ScanNode *out);
    bool resolveRelative(const QStringList &parts, QString *value) const;

    QString m_name;
    QVector<QPair<QString, QString>> m_values;
    std::vector<ScanNode> m_children;
};
