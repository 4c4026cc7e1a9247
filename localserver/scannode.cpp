#include "scannode.h"

#include <QStringList>
#include <QXmlStreamReader>

#include <deque>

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

QString ScanNode::escape(const QString &text)
{
    QString out;
    out.reserve(text.size() + 8);
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '&':
            out += QLatin1String("&amp;");
            break;
        case '"':
            out += QLatin1String("&quot;");
            break;
        case '\'':
            out += QLatin1String("&#039;");
            break;
        case '<':
            out += QLatin1String("&lt;");
            break;
        case '>':
            out += QLatin1String("&gt;");
            break;
        case '\n':
            out += QLatin1String("&#10;");
            break;
        case '\r':
            out += QLatin1String("&#13;");
            break;
        case '\t':
            out += QLatin1String("&#9;");
            break;
        default:
            out += c;
        }
    }
    return out;
}

void ScanNode::writeContents(QString *out, int depth) const
{
    const QString indent(depth * 4, QLatin1Char(' '));
    for (const auto &pair : m_values)
        *out += indent + QLatin1Char('<') + pair.first + QLatin1String(" value=\"") + escape(pair.second)
            + QLatin1String("\"/>\n");
    for (const auto &c : m_children)
        c.write(out, depth);
}

void ScanNode::write(QString *out, int depth) const
{
    const QString indent(depth * 4, QLatin1Char(' '));
    *out += indent + QLatin1Char('<') + m_name + QLatin1String(">\n");
    writeContents(out, depth + 1);
    *out += indent + QLatin1String("</") + m_name + QLatin1String(">\n");
}

QString ScanNode::toXml() const
{
    QString out;
    write(&out, 0);
    return out;
}

bool ScanNode::parse(const QString &xml, ScanNode *out)
{
    QXmlStreamReader reader(xml);
    std::vector<ScanNode *> stack;
    ScanNode root;
    bool haveRoot = false;
    // Elements with a "value" attribute are values; their end tags are skipped.
    int valueDepth = 0;
    while (!reader.atEnd()) {
        const auto token = reader.readNext();
        if (token == QXmlStreamReader::StartElement) {
            if (valueDepth > 0) {
                ++valueDepth;
                continue;
            }
            const QString name = reader.name().toString();
            if (reader.attributes().hasAttribute(QLatin1String("value"))) {
                if (stack.empty())
                    return false;
                stack.back()->m_values.append(
                    { name, reader.attributes().value(QLatin1String("value")).toString() });
                valueDepth = 1;
                continue;
            }
            if (stack.empty()) {
                if (haveRoot)
                    return false;
                root = ScanNode(name);
                haveRoot = true;
                stack.push_back(&root);
            } else {
                stack.back()->m_children.emplace_back(name);
                stack.push_back(&stack.back()->m_children.back());
            }
        } else if (token == QXmlStreamReader::EndElement) {
            if (valueDepth > 0) {
                --valueDepth;
                continue;
            }
            if (stack.empty())
                return false;
            stack.pop_back();
        }
    }
    if (reader.hasError() || !haveRoot)
        return false;
    *out = std::move(root);
    return true;
}

bool ScanNode::resolveRelative(const QStringList &parts, QString *value) const
{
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
