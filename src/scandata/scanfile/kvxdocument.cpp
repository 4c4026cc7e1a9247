#include "kvxdocument.h"

#include "xmlstreamentityresolver.h"

#include <QFile>
#include <QJsonDocument>
#include <QSaveFile>
#include <QVector>
#include <QXmlStreamReader>

KVXDocument::KVXDocument()
    : m_root(new KVXNode)
{
}

KVXDocument::~KVXDocument() = default;

bool KVXDocument::load(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray data = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        m_errorString = QStringLiteral("XML ERROR: 0: %1").arg(file.errorString());
        m_root.reset(new KVXNode);
        return false;
    }
    return loadData(data);
}

bool KVXDocument::loadData(const QByteArray &data)
{
    XmlStreamEntityResolver resolver;
    QXmlStreamReader reader(data);
    reader.setEntityResolver(&resolver);

    m_root.reset(new KVXNode);
    // One entry per open element, value elements included, so that a stray child inside a value
    // element cannot unbalance the stack; it lands in the value's node.
    QVector<KVXNode *> stack;
    stack.reserve(32);
    KVXNode *top = m_root.get();
    const QString valueName = QStringLiteral("value");
    const QString versionName = QStringLiteral("version");

    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement: {
            const QXmlStreamAttributes attributes = reader.attributes();
            const QString name = reader.name().toString();
            if (attributes.hasAttribute(valueName)) {
                top->appendValue(name, KVXItem::fromFileText(name, attributes.value(valueName).toString()));
                stack.append(top);
            } else {
                KVXNode *node = top->appendChild(name);
                if (attributes.hasAttribute(versionName))
                    node->appendValue(versionName,
                                      new KVXStringItem(attributes.value(versionName).toString()));
                stack.append(top);
                top = node;
            }
            break;
        }
        case QXmlStreamReader::EndElement:
            if (!stack.isEmpty())
                top = stack.takeLast();
            break;
        default:
            break;
        }
    }
    if (reader.hasError()) {
        m_errorString
            = QStringLiteral("XML ERROR: %1: %2").arg(reader.lineNumber()).arg(reader.errorString());
        return false;
    }
    return true;
}

QByteArray KVXDocument::escapeAttribute(const QString &text)
{
    QByteArray out;
    out.reserve(text.size() + 16);
    const QChar *data = text.constData();
    const int size = text.size();
    int plainStart = 0;
    auto flush = [&](int end) {
        if (end > plainStart)
            out.append(QString::fromRawData(data + plainStart, end - plainStart).toUtf8());
    };
    for (int i = 0; i < size; ++i) {
        const ushort u = data[i].unicode();
        const char *replacement = nullptr;
        switch (u) {
        case '&':
            replacement = "&amp;";
            break;
        case '"':
            replacement = "&quot;";
            break;
        case '\'':
            replacement = "&#039;";
            break;
        case '<':
            replacement = "&lt;";
            break;
        case '>':
            replacement = "&gt;";
            break;
        case '\n':
            replacement = "&#10;";
            break;
        case '\r':
            replacement = "&#13;";
            break;
        case '\t':
            replacement = "&#9;";
            break;
        default:
            // Characters that XML 1.0 cannot carry at all would make the file unreadable.
            if (u < 0x20 || u == 0xFFFE || u == 0xFFFF)
                replacement = "";
            break;
        }
        if (replacement) {
            flush(i);
            out.append(replacement);
            plainStart = i + 1;
        }
    }
    if (plainStart == 0) {
        out = text.toUtf8();
    } else {
        flush(size);
    }
    return out;
}

void KVXDocument::saveObject(QByteArray &out, const KVXNode *node, int indent)
{
    const QByteArray pad(indent, ' ');
    const auto &values = node->values();
    for (int i = 0; i < values.size(); ++i) {
        out.append(pad);
        out.append('<');
        out.append(values.nameAt(i).toUtf8());
        out.append(" value=\"");
        out.append(escapeAttribute(values.at(i)->toString()));
        out.append("\"/>\n");
    }
    const auto &children = node->children();
    for (int i = 0; i < children.size(); ++i) {
        const QByteArray name = children.nameAt(i).toUtf8();
        out.append(pad);
        out.append('<');
        out.append(name);
        out.append(">\n");
        saveObject(out, children.at(i), indent + 4);
        out.append(pad);
        out.append("</");
        out.append(name);
        out.append(">\n");
    }
}

QByteArray KVXDocument::saveToData() const
{
    QByteArray out;
    saveObject(out, m_root.get(), 0);
    return out;
}

bool KVXDocument::save(const QString &fileName) const
{
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QByteArray data = saveToData();
    // QSaveFile buffers small writes and commit() does not see a failure to write that buffer
    // out (a full disk): the old file would be replaced by a cut one. Flushing here reports it.
    if (file.write(data) != data.size() || !file.flush()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

KVXNode *KVXDocument::path(const QString &path) const
{
    KVXNode *node = m_root.get();
    const QVector<QStringRef> parts = path.splitRef(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QStringRef &part : parts) {
        node = node->child(part.toString());
        if (!node)
            return nullptr;
    }
    return node;
}

KVXNode *KVXDocument::createNodePath(const QString &path)
{
    KVXNode *node = m_root.get();
    const QStringList parts = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString &part : parts) {
        KVXNode *next = node->child(part);
        node = next ? next : node->appendChild(part);
    }
    return node;
}

QString KVXDocument::stringData(const QString &path, const QString &name, const QString &def) const
{
    const KVXNode *node = this->path(path);
    return node ? node->stringValue(name, def) : def;
}

QDateTime KVXDocument::dateTimeData(const QString &path, const QString &name, bool utc) const
{
    if (const KVXNode *node = this->path(path))
        return node->dateTimeValue(name, utc);
    QDateTime result = QDateTime::fromString(QDateTime::currentDateTime().toString(Qt::ISODate), Qt::ISODate);
    if (utc)
        result.setTimeSpec(Qt::UTC);
    return result;
}

void KVXDocument::toJSON(const KVXNode *node, QJsonObject &object, const QStringList &excluded)
{
    const auto &values = node->values();
    for (int i = 0; i < values.size(); ++i) {
        if (!excluded.contains(values.nameAt(i)))
            object.insert(values.nameAt(i), QJsonValue::fromVariant(values.at(i)->toVariant()));
    }
    const auto &children = node->children();
    for (int i = 0; i < children.size(); ++i) {
        if (excluded.contains(children.nameAt(i)))
            continue;
        QJsonObject child;
        toJSON(children.at(i), child, excluded);
        object.insert(children.nameAt(i), child);
    }
}

QString KVXDocument::toJSONString(const QString &path, const QStringList &excluded) const
{
    const KVXNode *node = this->path(path);
    if (!node)
        return QString();
    QJsonObject object;
    toJSON(node, object, excluded);
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Indented));
}
