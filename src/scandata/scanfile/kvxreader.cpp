#include "kvxreader.h"

#include "kvxitem.h"
#include "kvxnode.h"
#include "xmlstreamentityresolver.h"

#include <QByteArray>

#include <pugixml.hpp>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#ifdef __SSE2__
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#endif

namespace {

int kvxLineAt(const char *data, std::size_t offset)
{
    int line = 1;
    const char *p = data;
    const char *end = data + offset;
    while (p < end) {
        const void *hit = std::memchr(p, '\n', std::size_t(end - p));
        if (!hit)
            break;
        ++line;
        p = static_cast<const char *>(hit) + 1;
    }
    return line;
}

QString kvxErrorText(int line, const QString &text)
{
    return QStringLiteral("XML ERROR: %1: %2").arg(line).arg(text);
}

bool kvxIsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool kvxNeedsDecoding(unsigned char c)
{
    return c < 0x20 || c >= 0x80 || c == '&' || c == '<';
}

#if defined(__x86_64__) && defined(__GNUC__)
// Thirty-two bytes a step, for CPUs that have AVX2 (checked once at run time).
__attribute__((target("avx2"))) std::size_t kvxPlainPrefixAvx2(const char *s, std::size_t n)
{
    std::size_t i = 0;
    const __m256i space = _mm256_set1_epi8(0x20);
    const __m256i amp = _mm256_set1_epi8('&');
    const __m256i lt = _mm256_set1_epi8('<');
    for (; i + 32 <= n; i += 32) {
        const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(s + i));
        const __m256i special
            = _mm256_or_si256(_mm256_cmpgt_epi8(space, v),
                              _mm256_or_si256(_mm256_cmpeq_epi8(v, amp), _mm256_cmpeq_epi8(v, lt)));
        const unsigned mask = unsigned(_mm256_movemask_epi8(special));
        if (mask)
            return i + std::size_t(__builtin_ctz(mask));
    }
    return i;
}

bool kvxHasAvx2()
{
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
}
#endif

// The length of the leading part that is plain ASCII without references, line breaks or '<'.
// Pictures are hundreds of kilobytes of Base64, so this runs sixteen or more bytes a step.
std::size_t kvxPlainPrefix(const char *s, std::size_t n)
{
    std::size_t i = 0;
#if defined(__x86_64__) && defined(__GNUC__)
    if (n >= 64 && kvxHasAvx2()) {
        i = kvxPlainPrefixAvx2(s, n);
        if (i + 32 <= n)
            return i;
    }
#endif
#ifdef __SSE2__
    const __m128i space = _mm_set1_epi8(0x20);
    const __m128i amp = _mm_set1_epi8('&');
    const __m128i lt = _mm_set1_epi8('<');
    for (; i + 16 <= n; i += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(s + i));
        // Signed compare: bytes from 0x80 up are negative, so one test covers them and controls.
        const __m128i special = _mm_or_si128(_mm_cmplt_epi8(v, space),
                                             _mm_or_si128(_mm_cmpeq_epi8(v, amp), _mm_cmpeq_epi8(v, lt)));
        const int mask = _mm_movemask_epi8(special);
        if (mask)
            return i + std::size_t(__builtin_ctz(unsigned(mask)));
    }
#endif
    for (; i < n; ++i) {
        if (kvxNeedsDecoding(static_cast<unsigned char>(s[i])))
            return i;
    }
    return n;
}

void kvxAppendUtf8(QByteArray &out, char32_t c)
{
    if (c < 0x80) {
        out.append(char(c));
    } else if (c < 0x800) {
        out.append(char(0xC0 | (c >> 6)));
        out.append(char(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.append(char(0xE0 | (c >> 12)));
        out.append(char(0x80 | ((c >> 6) & 0x3F)));
        out.append(char(0x80 | (c & 0x3F)));
    } else {
        out.append(char(0xF0 | (c >> 18)));
        out.append(char(0x80 | ((c >> 12) & 0x3F)));
        out.append(char(0x80 | ((c >> 6) & 0x3F)));
        out.append(char(0x80 | (c & 0x3F)));
    }
}

bool kvxIsXmlChar(char32_t c)
{
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD)
        || (c >= 0x10000 && c <= 0x10FFFF);
}

// QString::fromUtf8 drops a leading byte-order mark. Inside a file, after its first byte, one is a
// character of a name or value like any other and must survive a read and a write unchanged.
QString kvxFromUtf8(const char *s, int n)
{
    QString text = QString::fromUtf8(s, n);
    if (n >= 3 && std::memcmp(s, "\xEF\xBB\xBF", 3) == 0)
        text.prepend(QChar(0xFEFF));
    return text;
}

// Resolves one reference "&name;" (name without '&' and ';') into out. Returns false on a
// malformed character reference; an unknown entity name appends nothing.
bool kvxResolveReference(const char *name, std::size_t length, QByteArray &out)
{
    if (length >= 2 && name[0] == '#') {
        const bool hex = name[1] == 'x';
        std::size_t i = hex ? 2 : 1;
        if (i == length)
            return false;
        char32_t code = 0;
        for (; i < length; ++i) {
            const char c = name[i];
            unsigned digit;
            if (c >= '0' && c <= '9')
                digit = unsigned(c - '0');
            else if (hex && c >= 'a' && c <= 'f')
                digit = unsigned(c - 'a' + 10);
            else if (hex && c >= 'A' && c <= 'F')
                digit = unsigned(c - 'A' + 10);
            else
                return false;
            code = code * (hex ? 16 : 10) + digit;
            if (code > 0x10FFFF)
                return false;
        }
        if (!kvxIsXmlChar(code))
            return false;
        kvxAppendUtf8(out, code);
        return true;
    }
    const QChar c = XmlStreamEntityResolver::lookup(QString::fromLatin1(name, int(length)));
    if (!c.isNull())
        kvxAppendUtf8(out, c.unicode());
    return true;
}

// The slow path of an attribute text: references, normalised blanks and UTF-8. Returns false and
// sets *problem (with *where, the offending byte) on markup XML does not allow in an attribute.
bool kvxDecodeAttribute(const char *s, std::size_t n, QString *text, QString *problem, const char **where)
{
    QByteArray utf8;
    utf8.reserve(int(n));
    for (std::size_t i = 0; i < n; ++i) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        if (c == '&') {
            const void *semicolon = std::memchr(s + i + 1, ';', n - i - 1);
            if (!semicolon) {
                *problem = QStringLiteral("Entity reference not terminated");
                *where = s + i;
                return false;
            }
            const std::size_t length = std::size_t(static_cast<const char *>(semicolon) - (s + i + 1));
            if (length == 0 || !kvxResolveReference(s + i + 1, length, utf8)) {
                *problem = QStringLiteral("Invalid entity or character reference");
                *where = s + i;
                return false;
            }
            i += length + 1;
        } else if (c == '\r') {
            utf8.append(' ');
            if (i + 1 < n && s[i + 1] == '\n')
                ++i;
        } else if (c == '\n' || c == '\t') {
            utf8.append(' ');
        } else if (c == '<' || c < 0x20) {
            *problem = c == '<' ? QStringLiteral("'<' in an attribute value")
                                : QStringLiteral("Invalid XML character");
            *where = s + i;
            return false;
        } else {
            utf8.append(char(c));
        }
    }
    *text = kvxFromUtf8(utf8.constData(), utf8.size());
    return true;
}

// The names of a file as texts, each made once: a scan file repeats a few hundred names thousands
// of times, and copies of one QString share its characters. Keys are views into the parsed buffer.
class KVXNameTable
{
public:
    struct Name
    {
        QString text;
        uint hash = 0; // KVXOrderedMap::hashOf(text)
    };

    // The reference holds until the next call.
    const Name &name(const char *bytes)
    {
        const std::size_t size = std::strlen(bytes);
        // FNV-1a, from a start that differs in each process as the map's hashes do.
        std::uint64_t h = 14695981039346656037ull ^ kvxNameHashSeed();
        for (std::size_t i = 0; i < size; ++i)
            h = (h ^ static_cast<unsigned char>(bytes[i])) * 1099511628211ull;
        if (2 * (m_used + 1) > m_slots.size())
            grow();
        const std::size_t mask = m_slots.size() - 1;
        std::size_t slot = std::size_t(h) & mask;
        for (;; slot = (slot + 1) & mask) {
            Slot &s = m_slots[slot];
            if (!s.bytes)
                break;
            if (s.key == h && s.size == size && std::memcmp(s.bytes, bytes, size) == 0)
                return s.name;
        }
        Slot &s = m_slots[slot];
        s.bytes = bytes;
        s.size = size;
        s.key = h;
        s.name.text = kvxFromUtf8(bytes, int(size));
        s.name.hash = KVXOrderedMap<KVXItem>::hashOf(s.name.text);
        ++m_used;
        return s.name;
    }

private:
    struct Slot
    {
        const char *bytes = nullptr;
        std::size_t size = 0;
        std::uint64_t key = 0;
        Name name;
    };

    void grow()
    {
        std::vector<Slot> old(std::max<std::size_t>(256, 2 * m_slots.size()));
        old.swap(m_slots);
        const std::size_t mask = m_slots.size() - 1;
        for (Slot &s : old) {
            if (!s.bytes)
                continue;
            std::size_t slot = std::size_t(s.key) & mask;
            while (m_slots[slot].bytes)
                slot = (slot + 1) & mask;
            m_slots[slot] = std::move(s);
        }
    }

    std::vector<Slot> m_slots;
    std::size_t m_used = 0;
};

class KVXTreeBuilder
{
public:
    KVXTreeBuilder(const std::shared_ptr<QByteArray> &buffer, KVXNode *root)
        : m_buffer(buffer)
        , m_data(buffer->constData())
        , m_size(std::size_t(buffer->size()))
        , m_root(root)
    {
    }

    bool build(const pugi::xml_document &doc, QString *error);

private:
    bool fail(const pugi::xml_node &at, const char *where, const QString &text, QString *error) const
    {
        // A file in another encoding was parsed from a converted copy: its places are approximate.
        std::ptrdiff_t offset = at.offset_debug();
        if (where && where >= m_data && where <= m_data + m_size)
            offset = where - m_data;
        const std::size_t clamped = offset < 0 ? 0 : std::min(std::size_t(offset), m_size);
        *error = kvxErrorText(kvxLineAt(m_data, clamped), text);
        return false;
    }
    bool attributeItem(const QString &name, const pugi::xml_attribute &attribute, bool typed, KVXItem **item,
                       const char **where, QString *problem) const;

    std::shared_ptr<const QByteArray> m_buffer;
    const char *m_data;
    std::size_t m_size;
    KVXNode *m_root;
    KVXNameTable m_names;
};

bool KVXTreeBuilder::attributeItem(const QString &name, const pugi::xml_attribute &attribute, bool typed,
                                   KVXItem **item, const char **where, QString *problem) const
{
    const char *value = attribute.value();
    // The parser ended the value with a NUL inside the buffer: one pass finds the plain prefix and,
    // for a plain value, its length; only other values are measured again.
    std::size_t size = 0;
    if (value >= m_data && value < m_data + m_size) {
        size = kvxPlainPrefix(value, std::size_t(m_data + m_size - value));
        if (value[size] != '\0')
            size += std::strlen(value + size);
        else if (typed) {
            *item = KVXItem::fromFileAscii(name, value, int(size), &m_buffer);
            return true;
        }
    } else {
        // A file in another encoding was parsed from a converted copy.
        size = std::strlen(value);
        if (typed && kvxPlainPrefix(value, size) == size) {
            *item = KVXItem::fromFileAscii(name, value, int(size));
            return true;
        }
    }
    QString text;
    if (!kvxDecodeAttribute(value, size, &text, problem, where))
        return false;
    *item = typed ? KVXItem::fromFileText(name, text) : new KVXStringItem(text);
    return true;
}

bool KVXTreeBuilder::build(const pugi::xml_document &doc, QString *error)
{
    pugi::xml_node firstElement;
    for (pugi::xml_node n = doc.first_child(); n; n = n.next_sibling()) {
        if (n.type() != pugi::node_element)
            continue;
        if (firstElement)
            return fail(n, nullptr, QStringLiteral("Extra content at end of document."), error);
        firstElement = n;
    }

    // One entry per open element, value elements included, so that a stray child inside a value
    // element cannot unbalance the stack; it lands beside the value.
    std::vector<KVXNode *> tops;
    tops.reserve(32);
    tops.push_back(m_root);
    pugi::xml_node current = firstElement;
    while (current) {
        if (current.type() == pugi::node_element) {
            if (int(tops.size()) > KVXReader::maxDepth)
                return fail(current, nullptr,
                            QStringLiteral("Elements are nested more than %1 deep.").arg(KVXReader::maxDepth),
                            error);
            KVXNode *top = tops.back();
            const KVXNameTable::Name &name = m_names.name(current.name());
            pugi::xml_attribute valueAttribute;
            pugi::xml_attribute versionAttribute;
            for (pugi::xml_attribute a = current.first_attribute(); a; a = a.next_attribute()) {
                for (pugi::xml_attribute b = current.first_attribute(); b != a; b = b.next_attribute()) {
                    if (std::strcmp(a.name(), b.name()) == 0)
                        return fail(current, a.name(), QStringLiteral("Attribute redefined."), error);
                }
                if (std::strcmp(a.name(), "value") == 0)
                    valueAttribute = a;
                else if (std::strcmp(a.name(), "version") == 0)
                    versionAttribute = a;
            }
            KVXNode *next = top;
            KVXItem *item = nullptr;
            const char *where = nullptr;
            QString problem;
            if (valueAttribute) {
                if (!attributeItem(name.text, valueAttribute, true, &item, &where, &problem))
                    return fail(current, where, problem, error);
                top->appendValue(name.text, name.hash, item);
            } else {
                if (versionAttribute
                    && !attributeItem(name.text, versionAttribute, false, &item, &where, &problem))
                    return fail(current, where, problem, error);
                next = top->appendChild(name.text, name.hash);
                if (item)
                    next->appendValue(QStringLiteral("version"), item);
            }
            if (pugi::xml_node child = current.first_child()) {
                tops.push_back(next);
                current = child;
                continue;
            }
        }
        // On to the next sibling, climbing out of every element that has none.
        for (;;) {
            if (current == firstElement)
                return true;
            if (pugi::xml_node sibling = current.next_sibling()) {
                current = sibling;
                break;
            }
            current = current.parent();
            tops.pop_back();
        }
    }
    return true;
}

} // namespace

bool KVXReader::read(const std::shared_ptr<QByteArray> &buffer, KVXNode *root, QString *error)
{
    char *data = buffer->data();
    const std::size_t size = std::size_t(buffer->size());
    // Whatever precedes the first element must be a declaration, comment or blank.
    std::size_t first = 0;
    if (size >= 3 && std::memcmp(data, "\xEF\xBB\xBF", 3) == 0)
        first = 3;
    while (first < size && kvxIsBlank(data[first]))
        ++first;
    if (first == size) {
        *error = kvxErrorText(kvxLineAt(data, size), QStringLiteral("Premature end of document."));
        return false;
    }
    if (data[first] != '<') {
        *error = kvxErrorText(kvxLineAt(data, first), QStringLiteral("Start tag expected."));
        return false;
    }

    // The parser overwrites the last byte with a terminator; line numbers of errors need it back.
    const char last = data[size - 1];
    pugi::xml_document doc;
    // Escapes and blanks in attributes are left to the builder: it alone knows the HTML entities,
    // and it skips that work for the long plain values that make up most of a file.
    const pugi::xml_parse_result result = doc.load_buffer_inplace(
        data, size, pugi::parse_minimal | pugi::parse_embed_pcdata, pugi::encoding_auto);
    if (!result) {
        // The elements read before the fault stay in the tree; its items know their own lengths,
        // so giving the last byte back below changes none of them.
        QString ignored;
        KVXTreeBuilder(buffer, root).build(doc, &ignored);
        data[size - 1] = last;
        // A file that ends too early is reported at its end, not at its last character.
        std::size_t offset = result.offset > 0 ? std::min(std::size_t(result.offset), size) : 0;
        std::size_t rest = offset;
        while (rest < size && (data[rest] == '\0' || kvxIsBlank(data[rest])))
            ++rest;
        if (rest == size)
            offset = size;
        *error = kvxErrorText(kvxLineAt(data, offset), QString::fromUtf8(result.description()));
        return false;
    }
    return KVXTreeBuilder(buffer, root).build(doc, error);
}
