/*
 * Keeps a scan result as a tree of named string values and child nodes, and converts it to and
 * from XML text. Values and children sit in plain lists searched from the front, and the setters
 * replace an entry of the same name instead of adding a second. toXml() and parse() go through the
 * KVX classes by copying the whole tree into or out of a KVXNode tree. resolve() reads a single
 * value by its path.
 */
#include "scannode.h"

#include "kvxdocument.h"

#include <QStringList>

#include <deque>

ScanNode::~ScanNode()
{
    // Each node's children are moved onto one list before the node goes, so every destructor
    // on the way finds no children of its own.
    std::vector<ScanNode> pending = std::move(m_children);
    m_children.clear();
    // For a root holding A, which holds B: A is popped, B moves onto the list, A is destroyed
    // childless, then B gets its turn.
    while (!pending.empty()) {
        ScanNode node = std::move(pending.back());
        pending.pop_back();
        for (ScanNode &c : node.m_children)
            pending.push_back(std::move(c));
        node.m_children.clear();
    }
}

void ScanNode::setValue(const QString &key, const QString &value)
{
    for (auto &pair : m_values) {
        if (pair.first == key) {
            pair.second = value;
            return;
        }
    }
    m_values.append({ key, value });
}

void ScanNode::setValue(const QString &key, qint64 value)
{
    setValue(key, QString::number(value));
}

// Fixed notation with 15 decimals: 0.5 becomes 0.500000000000000, and a magnitude below about
// 5e-16 is written as zero.
void ScanNode::setValue(const QString &key, double value)
{
    setValue(key, QString::asprintf("%.15f", value));
}

bool ScanNode::hasValue(const QString &key) const
{
    for (const auto &pair : m_values) {
        if (pair.first == key)
            return true;
    }
    return false;
}

QString ScanNode::value(const QString &key) const
{
    for (const auto &pair : m_values) {
        if (pair.first == key)
            return pair.second;
    }
    return {};
}

// The reference points into m_children and can dangle once another child is added to this node.
ScanNode &ScanNode::child(const QString &name)
{
    for (auto &c : m_children) {
        if (c.m_name == name)
            return c;
    }
    m_children.emplace_back(name);
    return m_children.back();
}

const ScanNode *ScanNode::findChild(const QString &name) const
{
    for (const auto &c : m_children) {
        if (c.m_name == name)
            return &c;
    }
    return nullptr;
}

// A child of the same name is replaced where it stands, with its whole subtree; nothing is merged.
void ScanNode::addChild(ScanNode node)
{
    for (auto &c : m_children) {
        if (c.m_name == node.m_name) {
            c = std::move(node);
            return;
        }
    }
    m_children.push_back(std::move(node));
}

namespace {

void toFileTree(const ScanNode &node, KVXNode *out)
{
    for (const auto &pair : node.values())
        out->appendValue(pair.first, new KVXStringItem(pair.second));
    for (const auto &c : node.children())
        toFileTree(c, out->appendChild(c.name()));
}

} // namespace

bool ScanNode::fromFileTree(const QString &name, const KVXNode *node, int depth, ScanNode *out)
{
    // parse() starts at depth 1, so level 256 is accepted and 257 refused, which also bounds the
    // recursion.
    if (depth > maxDepth)
        return false;
    // Names in a file tree are unique already, so no lookups are needed here.
    *out = ScanNode(name);
    const auto &values = node->values();
    out->m_values.reserve(values.size());
    for (int i = 0; i < values.size(); ++i)
        out->m_values.append({ values.nameAt(i), values.at(i)->toString() });
    const auto &children = node->children();
    // Sized up front, so each child is filled in place and its address holds during the recursive
    // call.
    out->m_children.resize(size_t(children.size()));
    for (int i = 0; i < children.size(); ++i) {
        if (!fromFileTree(children.nameAt(i), children.at(i), depth + 1, &out->m_children[size_t(i)]))
            return false;
    }
    return true;
}

QString ScanNode::toXml() const
{
    // Written by the program's own scan file writer, so both sides agree on every escape.
    KVXNode holder;
    // In a KVXNode tree the parent keeps a child's name, so the element needs a holder above it.
    toFileTree(*this, holder.appendChild(m_name));
    QByteArray out;
    KVXDocument::saveObject(out, &holder, 0);
    return QString::fromUtf8(out);
}

bool ScanNode::parse(const QString &xml, ScanNode *out)
{
    KVXDocument document;
    if (!document.loadData(xml.toUtf8()))
        return false;
    const auto &top = document.rootNode()->children();
    if (top.size() != 1 || !document.rootNode()->values().isEmpty())
        return false;
    // Built in a local first, so a refusal at any depth leaves the caller's node untouched.
    ScanNode tree;
    if (!fromFileTree(top.nameAt(0), top.at(0), 1, &tree))
        return false;
    *out = std::move(tree);
    return true;
}

bool ScanNode::resolveRelative(const QStringList &parts, QString *value) const
{
    // The last part names a value and the ones before it name children: diagram/common/hs takes
    // two child steps, then reads hs.
    const ScanNode *node = this;
    for (int i = 0; i + 1 < parts.size(); ++i) {
        node = node->findChild(parts.at(i));
        if (!node)
            return false;
    }
    if (!node->hasValue(parts.last()))
        return false;
    *value = node->value(parts.last());
    return true;
}

bool ScanNode::resolve(const QString &path, QString *value) const
{
    if (!path.startsWith(QLatin1String("//*/"))) {
        const QStringList parts = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
        return !parts.isEmpty() && resolveRelative(parts, value);
    }
    const QStringList parts = path.mid(4).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (parts.isEmpty())
        return false;
    // Breadth first from this node, so the shallowest match in document order wins.
    std::deque<const ScanNode *> queue { this };
    // This node itself is tried first, then its children, then theirs.
    while (!queue.empty()) {
        const ScanNode *node = queue.front();
        queue.pop_front();
        if (node->resolveRelative(parts, value))
            return true;
        for (const auto &c : node->m_children)
            queue.push_back(&c);
    }
    return false;
}
