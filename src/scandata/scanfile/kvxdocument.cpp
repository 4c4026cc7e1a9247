/*
 * Turns a file's bytes into a tree of nodes and values and turns that tree back into escaped
 * markup, JSON or single looked-up values. Loading from a file or from a shared byte array ends in
 * the rvalue loadData(), which puts a new root in place before KVXReader fills it, so node
 * pointers obtained earlier are dead after a load. Writing runs the other way: saveObject() walks
 * the tree into one byte array, and save() hands that array to the disk. The path-based functions
 * start at the root, which exists from construction on.
 */
#include "kvxdocument.h"

#include "kvxreader.h"

#include <QFile>
#include <QJsonDocument>
#include <QSaveFile>
#include <QVector>

#include <cstring>
#include <memory>
#include <utility>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

// The root is created here and later replaced, not removed, which is why the other methods use
// m_root without a null check.
KVXDocument::KVXDocument()
    : m_root(new KVXNode)
{
}

KVXDocument::~KVXDocument() = default;

// When the file cannot be opened the tree stays as it was; a fault while reading leaves an empty
// one.
bool KVXDocument::load(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QByteArray data = file.readAll();
    // readAll() returns whatever it got before a fault, so the error state has to be asked for
    // separately; otherwise a partly read file would reach the parser as if it were the whole.
    if (file.error() != QFileDevice::NoError) {
        m_errorString = QStringLiteral("XML ERROR: 0: %1").arg(file.errorString());
        m_root.reset(new KVXNode);
        return false;
    }
    return loadData(std::move(data));
}

bool KVXDocument::loadData(const QByteArray &data)
{
    QByteArray own(data);
    // Without std::move the named variable would select this same overload again and the call
    // would recurse without end.
    return loadData(std::move(own));
}

bool KVXDocument::loadData(QByteArray &&data)
{
    m_root.reset(new KVXNode);
    // The reader parses in place; a buffer shared with the caller is copied once by data(). The
    // error text is that of the last failed load: a load that succeeds leaves it as it was.
    auto buffer = std::make_shared<QByteArray>(std::move(data));
    // The buffer is handed over as a shared pointer because long texts can remain views into it
    // (see KVXItem::fromFileAscii), and such items keep it alive after this call returns.
    return KVXReader::read(buffer, m_root.get(), &m_errorString);
}

namespace {

// Picks the bytes at which a plain run ends. Bytes that kvxAppendEscaped() replaces or drops must
// be reported here, or they would be copied out unchanged with the run.
bool kvxNeedsEscape(unsigned char c)
{
    switch (c) {
    case '&':
    case '"':
    case '\'':
    case '<':
    case '>':
    case 0xEF: // may start U+FFFE or U+FFFF
        return true;
    default:
        return c < 0x20;
    }
}

// How many leading bytes can be written as they are; sixteen at a time where the CPU allows.
std::size_t kvxPlainForWriting(const char *s, std::size_t n)
{
    std::size_t i = 0;
#ifdef __SSE2__
    const __m128i space = _mm_set1_epi8(0x20);
    // The bound keeps the 16-byte load inside the text; a remainder of up to fifteen bytes is left
    // to the loop below.
    for (; i + 16 <= n; i += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(s + i));
        // Controls, and any byte from 0x80 up (negative as signed), go to the exact check below.
        const __m128i maybe = _mm_or_si128(
            _mm_and_si128(_mm_cmplt_epi8(v, space), _mm_cmpgt_epi8(v, _mm_set1_epi8(-1))),
            _mm_or_si128(
                _mm_or_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8('&')), _mm_cmpeq_epi8(v, _mm_set1_epi8('"'))),
                _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8('\'')),
                                          _mm_cmpeq_epi8(v, _mm_set1_epi8('<'))),
                             _mm_or_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8('>')),
                                          _mm_cmpeq_epi8(v, _mm_set1_epi8(char(0xEF)))))));
        // Bit k of the mask belongs to byte i + k, so the lowest set bit is the first byte to stop
        // at: a mask of 0x28 has bits 3 and 5 set and gives i + 3. The comparison with -1 keeps
        // bytes from 0x80 up out of the control test, so among the UTF-8 multi-byte sequences 0xEF
        // alone ends a run.
        const int mask = _mm_movemask_epi8(maybe);
        if (mask)
            return i + std::size_t(__builtin_ctz(unsigned(mask)));
    }
#endif
    for (; i < n; ++i) {
        if (kvxNeedsEscape(static_cast<unsigned char>(s[i])))
            return i;
    }
    return n;
}

// Alternates between copying a plain run and handling the one byte that ended it. For a<b it
// appends "a", then "&lt;", then "b". Each pass that does not finish the text consumes at least
// one byte, so the loop ends.
void kvxAppendEscaped(QByteArray &out, const QByteArray &utf8)
{
    const char *s = utf8.constData();
    const std::size_t n = std::size_t(utf8.size());
    std::size_t i = 0;
    while (i < n) {
        const std::size_t plain = kvxPlainForWriting(s + i, n - i);
        out.append(s + i, int(plain));
        i += plain;
        if (i == n)
            break;
        const unsigned char c = static_cast<unsigned char>(s[i]);
        const char *replacement = nullptr;
        // Counts the input bytes consumed, not those written; it is 3 when a whole three-byte
        // sequence is dropped.
        std::size_t length = 1;
        switch (c) {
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
        // Line breaks and tabs go out as character references because an XML parser turns the bare
        // characters in an attribute value into spaces.
        case '\n':
            replacement = "&#10;";
            break;
        case '\r':
            replacement = "&#13;";
            break;
        case '\t':
            replacement = "&#9;";
            break;
        // The mask accepts both 0xBE and 0xBF as last byte. Other characters share the lead byte,
        // such as U+FF01 (EF BC 81); for those the replacement stays null and the sequence is
        // kept.
        case 0xEF:
            // U+FFFE and U+FFFF cannot be carried by XML 1.0 at all: they are left out.
            if (i + 2 < n && static_cast<unsigned char>(s[i + 1]) == 0xBF
                && (static_cast<unsigned char>(s[i + 2]) & 0xFE) == 0xBE) {
                replacement = "";
                length = 3;
            }
            break;
        default:
            // So are the other control characters; the file would be unreadable with them.
            replacement = "";
            break;
        }
        // Null and empty differ here: null copies the byte as it is, an empty replacement drops
        // it.
        if (replacement)
            out.append(replacement);
        else
            out.append(char(c));
        i += length;
    }
}

} // namespace

QByteArray KVXDocument::escapeAttribute(const QString &text)
{
    QByteArray out;
    const QByteArray utf8 = text.toUtf8();
    // The spare sixteen bytes take a few replacements without reallocating; a text with more of
    // them makes the array grow.
    out.reserve(utf8.size() + 16);
    kvxAppendEscaped(out, utf8);
    return out;
}

// Writes the content of a node, not its own tag, since a node's name is held by its parent's list.
// Values come first, as <Name value="..."/>, then child nodes with four more spaces of indent per
// level. Names are written as they stand, so they must be usable as tags.
void KVXDocument::saveObject(QByteArray &out, const KVXNode *node, int indent)
{
    const QByteArray pad(indent, ' ');
    const auto &values = node->values();
    for (int i = 0; i < values.size(); ++i) {
        out.append(pad);
        out.append('<');
        out.append(values.nameAt(i).toUtf8());
        out.append(" value=\"");
        // toUtf8() yields the spelling read from the file for a number that has not been set
        // since, so loading and saving does not reformat it.
        kvxAppendEscaped(out, values.at(i)->toUtf8());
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

// The root gets no tag of its own, so its children appear at the outermost level without indent.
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
    // The new content replaces the target in this step, so its result decides whether the save
    // succeeded.
    return file.commit();
}

// Empty steps are skipped: "a//b" and "/a/b" find the same node as "a/b", and an empty path gives
// the root.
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

// Follows existing nodes as far as they go and appends the missing rest, so the result is not
// null. With "a" present, "a/b" adds just "b".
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

// The default covers both a missing node and a missing value in an existing node.
QString KVXDocument::stringData(const QString &path, const QString &name, const QString &def) const
{
    const KVXNode *node = this->path(path);
    return node ? node->stringValue(name, def) : def;
}

QDateTime KVXDocument::dateTimeData(const QString &path, const QString &name, bool utc) const
{
    if (const KVXNode *node = this->path(path))
        return node->dateTimeValue(name, utc);
    // The detour through ISO text drops the milliseconds, so a missing node gives the same form of
    // current time as a missing value does in KVXNode::dateTimeValue().
    QDateTime result = QDateTime::fromString(QDateTime::currentDateTime().toString(Qt::ISODate), Qt::ISODate);
    if (utc)
        result.setTimeSpec(Qt::UTC);
    return result;
}

// Values keep their type through toVariant(), so numbers become JSON numbers. The exclusion list
// applies at every depth, and an excluded node takes its whole subtree with it. Object keys are
// unique: when names repeat, the last insertion remains, and children are inserted after values.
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
        // The child object must be filled before it is inserted, because insert() stores a copy.
        toJSON(children.at(i), child, excluded);
        object.insert(children.nameAt(i), child);
    }
}

// A missing node gives a null string, while a node without content gives the text of an empty
// object.
QString KVXDocument::toJSONString(const QString &path, const QStringList &excluded) const
{
    const KVXNode *node = this->path(path);
    if (!node)
        return QString();
    QJsonObject object;
    toJSON(node, object, excluded);
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Indented));
}
