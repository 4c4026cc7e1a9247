/*
 * Reads and writes "key=value" lines grouped under "[section]" headers. For reading, parse() or
 * parseBuffer() cuts the input into lines, parseLine() splits each one in place, and ini_handler()
 * files the pair in the section list. Keys are sorted once after the last line, and the read
 * methods depend on that order for their binary search. Writing bypasses the section list: every
 * call goes straight to the open file.
 */
#include "cfastini.h"

#include "cnumberformat.h"

#include <QFile>
#include <cstring>
#include <string>

FILE *openfile(const QString &path, const QString &mode)
{
    // An empty path counts as "no file", which the class treats like a file that failed to open.
    if (path.isEmpty())
        return nullptr;
    return std::fopen(path.toUtf8().constData(), mode.toUtf8().constData());
}

bool file_exists(const QString &path)
{
    return QFile::exists(path);
}

// Opening for writing empties an existing file at once, before the first line is written.
CFastINI::CFastINI(const QString &path, bool read)
    : m_file(openfile(path, read ? QStringLiteral("r") : QStringLiteral("w")))
    , m_sections(std::make_unique<CSectionList>(100))
{
}

CFastINI::~CFastINI()
{
    if (m_file)
        std::fclose(m_file);
}

void CFastINI::beginSection(const char *name) const
{
    if (!m_file)
        return;
    std::fputc('[', m_file);
    std::fputs(name ? name : "", m_file);
    std::fputs("]\n", m_file);
}

// Every key line passes through here. The text is written as it is, without escaping, so a line
// feed inside it would start a new line for the reader.
void CFastINI::writeLine(const char *key, const char *text, bool quoted) const
{
    if (!m_file)
        return;
    std::fputs(key ? key : "", m_file);
    std::fputc('=', m_file);
    if (quoted)
        std::fputc('"', m_file);
    std::fputs(text ? text : "", m_file);
    if (quoted)
        std::fputc('"', m_file);
    std::fputc('\n', m_file);
}

void CFastINI::write(const char *key, const char *value, bool quoted) const
{
    writeLine(key, value, quoted);
}

namespace {

// Room for any number's text: a double in fixed notation with fifteen decimals takes up to 326.
constexpr std::size_t IniNumberRoom = 400;

int formatIniNumber(char *buf, std::size_t size, int value)
{
    return CNumberFormat::formatInt(buf, size, value);
}

int formatIniNumber(char *buf, std::size_t size, double value)
{
    return CNumberFormat::formatDouble(buf, size, value);
}

// The values as "a|b|c"; `typicalLength` only sizes the reservation.
template<typename T>
std::string joinIniNumbers(const T *values, unsigned long count, std::size_t typicalLength)
{
    std::string text;
    text.reserve(count * typicalLength);
    char buf[IniNumberRoom];
    for (unsigned long i = 0; i < count; ++i) {
        if (i)
            text += '|';
        // The returned length is what gets appended, so the terminator stays out of the text. The
        // values 1, 2, 3 become "1|2|3".
        text.append(buf, std::size_t(formatIniNumber(buf, sizeof buf, values[i])));
    }
    return text;
}

} // namespace

void CFastINI::write(const char *key, int value) const
{
    char buf[IniNumberRoom];
    formatIniNumber(buf, sizeof buf, value);
    writeLine(key, buf, false);
}

void CFastINI::write(const char *key, double value) const
{
    char buf[IniNumberRoom];
    formatIniNumber(buf, sizeof buf, value);
    writeLine(key, buf, false);
}

void CFastINI::writeArray(const char *key, const int *values, unsigned long count) const
{
    // Arrays are written in quotes, which readArray() has removed again through readString().
    writeLine(key, joinIniNumbers(values, count, 8).c_str(), true);
}

void CFastINI::writeArray(const char *key, const double *values, unsigned long count) const
{
    writeLine(key, joinIniNumbers(values, count, 20).c_str(), true);
}

namespace {

using CNumberFormat::isSpace;

// Cuts trailing white space by writing terminators into the buffer. The start does not move, so
// the result is the pointer passed in.
char *rstrip(char *s)
{
    char *p = s + std::strlen(s);
    while (p > s && isSpace(p[-1]))
        *--p = '\0';
    return s;
}

char *lskip(char *s)
{
    while (*s && isSpace(*s))
        ++s;
    return s;
}

// First of the wanted characters, or a ';' that follows white space, or the terminator.
char *findCharsOrComment(char *s, char wanted)
{
    bool wasSpace = false;
    // A wanted character of '\0' switches that test off and leaves only the comment search. In "1
    // ; note" it stops at the ';', while in "a;b" the ';' follows a letter and belongs to the
    // text.
    while (*s && (!wanted || *s != wanted) && !(wasSpace && *s == ';')) {
        wasSpace = isSpace(*s);
        ++s;
    }
    return s;
}

} // namespace

// Works in place: the buffer is cut up with terminators, and the pieces handed on point into it.
// section is both input and output, as a header line changes it for the lines that follow. Returns
// 0 for a good, blank or comment line, else lineNumber.
int CFastINI::parseLine(char *line, int lineNumber, char *section)
{
    char *start = lskip(rstrip(line));
    if (*start == '\0' || *start == ';' || *start == '#')
        return 0;
    if (*start == '[') {
        char *end = findCharsOrComment(start + 1, ']');
        if (*end != ']')
            return lineNumber;
        *end = '\0';
        std::strncpy(section, start + 1, MaxSectionName);
        // strncpy adds no terminator when the name fills all MaxSectionName characters, so it is
        // set here; longer names are cut.
        section[MaxSectionName] = '\0';
        return 0;
    }
    char *end = findCharsOrComment(start, '=');
    if (*end != '=')
        return lineNumber;
    *end = '\0';
    char *name = rstrip(start);
    char *value = lskip(end + 1);
    // "a=1 ; note" reaches this point with the value "1 ; note". The cut at ';' leaves "1 " and
    // the rstrip below makes it "1".
    char *comment = findCharsOrComment(value, '\0');
    if (*comment)
        *comment = '\0';
    rstrip(value);
    ini_handler(section, name, value);
    return 0;
}

template<typename ReadLine>
int CFastINI::parseLines(ReadLine readLine)
{
    char line[LineBufferSize];
    // Lives outside the loop so that a header stays in force until the next one. Keys before the
    // first header go into the section with the empty name.
    char section[MaxSectionName + 1] = "";
    int lineNumber = 0;
    int error = 0;
    while (readLine(line)) {
        ++lineNumber;
        const int bad = parseLine(line, lineNumber, section);
        // Only the first bad line is remembered; parsing goes on, so the good lines after it can
        // still be read.
        if (bad && !error)
            error = bad;
    }
    // Keys are appended in file order while parsing, and findValue() and readString() cannot
    // search them reliably before this call.
    m_sections->sort();
    return error;
}

int CFastINI::parse()
{
    // A file that did not open also gives 0, so isOpen() is needed to tell it from a clean parse.
    if (!m_file)
        return 0;
    return parseLines(
        [this](char (&line)[LineBufferSize]) { return std::fgets(line, sizeof line, m_file) != nullptr; });
}

int CFastINI::parseBuffer(const char *data, std::size_t size)
{
    std::size_t pos = 0;
    return parseLines([data, size, &pos](char (&line)[LineBufferSize]) {
        if (pos >= size)
            return false;
        // Same cut as fgets(): up to the line feed (kept) or LineBufferSize - 1 characters.
        std::size_t n = 0;
        // One character is kept free for the terminator. A longer line continues in the next call,
        // because pos stays where the cut fell, and the rest gets a line number of its own.
        while (pos < size && n < std::size_t(LineBufferSize - 1)) {
            const char c = data[pos++];
            line[n++] = c;
            if (c == '\n')
                break;
        }
        line[n] = '\0';
        return true;
    });
}

int CFastINI::ini_handler(const char *section, const char *key, const char *value)
{
    // A section header that occurs twice leads to the same entry, so its keys are merged. Looking
    // up a section during parsing works because add() keeps the sections sorted.
    CSectionEntry *entry = m_sections->find(section);
    if (!entry)
        entry = m_sections->add(section);
    entry->keys->add(key, value);
    return 0;
}

const char *CFastINI::findValue(const char *section, const char *key) const
{
    const CSectionEntry *sec = m_sections->find(section);
    if (!sec)
        return nullptr;
    const CKeyEntry *entry = sec->keys->find(key);
    if (!entry)
        return nullptr;
    return entry->value.get();
}

// Returns a pointer into the stored entry, valid while this object lives, or defaultValue itself
// when the section, key or value is absent.
const char *CFastINI::readString(const char *section, const char *key, const char *defaultValue,
                                 bool unquote) const
{
    CSectionEntry *sec = m_sections->find(section);
    if (!sec)
        return defaultValue;
    CKeyEntry *entry = sec->keys->find(key);
    if (!entry || !entry->value)
        return defaultValue;
    char *value = entry->value.get();
    if (unquote) {
        const std::size_t len = std::strlen(value);
        if (len >= 2 && value[0] == '"' && value[len - 1] == '"') {
            // The quotes are removed in the stored text itself, despite the const method: for
            // "abc" with its quotes, len is 5, three characters move down and the terminator goes
            // to index 3. Later reads of the key see the text without quotes.
            std::memmove(value, value + 1, len - 2);
            value[len - 2] = '\0';
        }
    }
    return value;
}

int CFastINI::readInteger(const char *section, const char *key, int defaultValue) const
{
    const char *value = findValue(section, key);
    // An empty value counts as absent. Text that holds no number does not: it gives 0, not the
    // default.
    if (!value || !*value)
        return defaultValue;
    return CNumberFormat::parseInt(value);
}

double CFastINI::readFloat(const char *section, const char *key, double defaultValue) const
{
    const char *value = findValue(section, key);
    if (!value || !*value)
        return defaultValue;
    return CNumberFormat::parseDouble(value);
}

namespace {

// Calls convert(piece) for every non-empty '|'-separated piece until count slots are filled. A piece is
// copied through a small bounded buffer: an overlong piece is cut, never written past the buffer.
template<typename Convert> void forEachPiece(const char *text, unsigned long count, Convert convert)
{
    char piece[100];
    unsigned long filled = 0;
    const char *p = text;
    while (*p && filled < count) {
        const char *end = std::strchr(p, '|');
        if (!end)
            end = p + std::strlen(p);
        // Empty pieces use up no slot: "1||3" with a count of 3 fills slots 0 and 1 with 1 and 3
        // and leaves slot 2 alone.
        std::size_t len = std::size_t(end - p);
        if (len > 0) {
            if (len > sizeof piece - 1)
                len = sizeof piece - 1;
            std::memcpy(piece, p, len);
            piece[len] = '\0';
            convert(filled++, piece);
        }
        // Continues from the real separator, even if the piece was cut to 99 characters, so an
        // overlong piece cannot spill into the next slot.
        p = *end ? end + 1 : end;
    }
}

} // namespace

// Slots without a piece, or all of them when the key is absent, keep what the caller put there, so
// out should hold its defaults beforehand.
void CFastINI::readArray(const char *section, const char *key, int *out, unsigned long count) const
{
    const char *text = readString(section, key, "", true);
    if (!text || !*text || !out)
        return;
    forEachPiece(text, count,
                 [out](unsigned long i, const char *piece) { out[i] = CNumberFormat::parseInt(piece); });
}

void CFastINI::readArray(const char *section, const char *key, double *out, unsigned long count) const
{
    const char *text = readString(section, key, "", true);
    if (!text || !*text || !out)
        return;
    forEachPiece(text, count,
                 [out](unsigned long i, const char *piece) { out[i] = CNumberFormat::parseDouble(piece); });
}
