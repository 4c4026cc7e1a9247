/*
 * Decides from a value's text whether it becomes an integer, a real or a text item, and implements
 * how those items convert and change. fromFileAscii() handles common number forms and long texts
 * directly from the bytes and leaves the rest to fromFileText(), which tries integer, then real,
 * then text. Number items carry both the parsed value and the spelling it was read from:
 * conversions to numbers use the value, output prefers the spelling. Setting a value discards the
 * spelling, so output is then formatted from the value.
 */
#include "kvxitem.h"

#include <QLocale>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

namespace {

// Number texts are read with QString's own C-locale conversions; a text holding any character that
// neither conversion can accept is a text outright, which keeps long Base64 pictures cheap to read.
template<typename Char> bool mayBeNumber(const Char *text, int size)
{
    // This is a filter, not a parser: true means that a conversion is worth trying. "fifty" passes
    // letter by letter and is rejected later by the conversions; an empty text passes too.
    for (int i = 0; i < size; ++i) {
        const unsigned u = static_cast<unsigned>(text[i]);
        if ((u >= '0' && u <= '9') || u == '+' || u == '-' || u == '.' || u == ' ' || (u >= 9 && u <= 13))
            continue;
        // Setting bit 0x20 folds upper case to lower case. The letters admit exponents and
        // spellings such as "nan" and "infinity".
        switch (u | 0x20) {
        case 'e':
        case 'n':
        case 'a':
        case 'i':
        case 'f':
        case 't':
        case 'y':
            continue;
        default:
            return false;
        }
    }
    return true;
}

// Cuts toward zero: 2.9 gives 2 and -2.9 gives -2. NaN and both infinities give 0; finite values
// beyond the range of int are clamped, because converting them directly is undefined behaviour.
int truncateToInt(double value)
{
    if (!std::isfinite(value))
        return 0;
    if (value >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (value <= double(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return int(value);
}

// Values under these names stay text items even when they look like numbers, so toVariant(), and
// with it the JSON output, yields a string.
bool isChipIdName(const QString &name)
{
    // Most names of six or seven characters are others ("Value12"): the first letter tells.
    if ((name.size() != 6 && name.size() != 7) || (name.at(0).unicode() | 0x20) != 'c')
        return false;
    return name.compare(QLatin1String("ChipID"), Qt::CaseInsensitive) == 0
        || name.compare(QLatin1String("Chip_ID"), Qt::CaseInsensitive) == 0;
}

// The index is the number of decimals. The division below needs at most 14, since it requires a
// digit before the point and no more than fifteen digits in total.
constexpr double kPowersOfTen[] = { 1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                    1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22 };

// Shorter texts become a QString at once: most are read many times, and they are cheap to convert.
constexpr int kKeepAsciiFrom = 256;

} // namespace

KVXItem *KVXItem::fromFileAscii(const QString &name, const char *text, int size,
                                const std::shared_ptr<const QByteArray> *buffer)
{
    // The forms the calculation writes are read straight from the bytes: an integer of up to nine
    // digits, or digits, a point and digits. Both conversions round exactly as QString's do; any
    // other text takes the general path below.
    if (size > 0 && size <= 40 && !isChipIdName(name)) {
        const bool negative = text[0] == '-';
        int i = negative ? 1 : 0;
        const int first = i;
        // The digits as an integer while it stays exact (up to fifteen digits, below 2^53).
        std::uint64_t mantissa = 0;
        while (i < size && text[i] >= '0' && text[i] <= '9') {
            // Digits past the fifteenth are counted but not added, so the integer cannot overflow;
            // such a text does not use the mantissa.
            if (i - first < 15)
                mantissa = mantissa * 10 + unsigned(text[i] - '0');
            ++i;
        }
        const int digits = i - first;
        // Nine digits fit an int whatever they are. Ten may not, so they go to the general path:
        // "2147483647" becomes an integer there and "2147483648" a real.
        if (digits > 0 && i == size && digits <= 9) {
            auto *item = new KVXIntItem(negative ? -int(mantissa) : int(mantissa));
            // The spelling is stored beside the value: "007" has the value 7 and is still written
            // as "007".
            item->m_text.setAscii(text, size);
            return item;
        }
        if (digits > 0 && i < size && text[i] == '.') {
            int j = i + 1;
            while (j < size && text[j] >= '0' && text[j] <= '9') {
                // At j the digits already seen number j - first - 1, so this is the same limit of
                // fifteen as above. For "12.50" the mantissa ends at 1250 with two decimals,
                // giving 12.5.
                if (j - first <= 15) // the point is not a digit
                    mantissa = mantissa * 10 + unsigned(text[j] - '0');
                ++j;
            }
            const int decimals = j - i - 1;
            // A text that ends at the point or has something after the decimals, such as "1.5e3",
            // falls through to the general path.
            if (decimals > 0 && j == size) {
                double value = 0;
                if (digits + decimals <= 15) {
                    // Both operands are exact doubles (10^22 is the largest exact power of ten), so
                    // the quotient is the correctly rounded value, as a full conversion gives.
                    value = double(mantissa) / kPowersOfTen[decimals];
                    if (negative)
                        value = -value;
                } else {
                    // The whole text including its sign is parsed, so no negation follows. It must
                    // be consumed to the end to count as a number.
                    const auto parsed = std::from_chars(text, text + size, value);
                    if (parsed.ec != std::errc() || parsed.ptr != text + size)
                        return fromFileText(name, QString::fromLatin1(text, size));
                }
                auto *item = new KVXDoubleItem(value);
                item->m_text.setAscii(text, size);
                return item;
            }
        }
    }
    // What passes this test is long, not a chip identifier and certain not to be a number, so it
    // can stay as bytes.
    if (size < kKeepAsciiFrom || isChipIdName(name)
        || mayBeNumber(reinterpret_cast<const unsigned char *>(text), size))
        return fromFileText(name, QString::fromLatin1(text, size));
    // A view is made only when the text lies wholly inside the given buffer; otherwise keeping the
    // buffer would not keep the text alive, and the bytes are copied instead.
    if (buffer && *buffer && text >= (*buffer)->constData()
        && text + size <= (*buffer)->constData() + (*buffer)->size())
        return KVXStringItem::fromAsciiView(*buffer, text, size);
    return KVXStringItem::fromAscii(QByteArray(text, size));
}

// The order matters because an integer also reads as a real: "5" becomes an integer, "5.0" a real.
// An empty text passes the filter, fails both conversions and ends as a text.
KVXItem *KVXItem::fromFileText(const QString &name, const QString &text)
{
    if (isChipIdName(name))
        return new KVXStringItem(text);
    if (mayBeNumber(reinterpret_cast<const char16_t *>(text.utf16()), text.size())) {
        bool ok = false;
        const int i = text.toInt(&ok, 10);
        if (ok) {
            auto *item = new KVXIntItem(i);
            item->m_text.set(text);
            return item;
        }
        const double d = text.toDouble(&ok);
        if (ok) {
            auto *item = new KVXDoubleItem(d);
            item->m_text.set(text);
            return item;
        }
    }
    return new KVXStringItem(text);
}

// One of the two stores is in use at a time. A non-zero m_size selects the inline characters,
// which have no terminator; zero selects m_long.
void KVXNumberText::setAscii(const char *text, int size)
{
    if (size > 0 && size <= kShortSize) {
        std::memcpy(m_short, text, std::size_t(size));
        m_size = static_cast<unsigned char>(size);
        m_long = QString();
    } else {
        m_size = 0;
        m_long = QString::fromLatin1(text, size);
    }
}

void KVXNumberText::set(const QString &text)
{
    m_size = 0;
    m_long = text;
}

// Leaves both stores empty, which isNull() reports and which makes the number items format their
// value instead.
void KVXNumberText::clear()
{
    m_size = 0;
    m_long = QString();
}

QString KVXIntItem::toString() const
{
    return m_text.isNull() ? QString::number(m_value) : m_text.toString();
}

QByteArray KVXIntItem::toUtf8() const
{
    return m_text.isNull() ? QByteArray::number(m_value) : m_text.toUtf8();
}

// The stored spelling must go, or output would still show the old text. Even setting 7 on an item
// read as "007" changes the output to "7".
void KVXIntItem::setValue(int value)
{
    m_value = value;
    m_text.clear();
}

void KVXIntItem::setValue(double value)
{
    m_value = truncateToInt(value);
    m_text.clear();
}

// The item stays an integer whatever the text is: one that is not a whole decimal number, such as
// "1.5", gives 0.
void KVXIntItem::setValue(const QString &value)
{
    m_value = value.toInt(nullptr, 10);
    m_text.clear();
}

int KVXDoubleItem::toInt() const
{
    return truncateToInt(m_value);
}

QString KVXDoubleItem::toString() const
{
    // Ten decimals limit the text, not the value in memory: 0.1 is written as "0.1000000000", and
    // 1e-11 as zeros.
    return m_text.isNull() ? QString::number(m_value, 'f', 10) : m_text.toString();
}

QByteArray KVXDoubleItem::toUtf8() const
{
    return m_text.isNull() ? toString().toUtf8() : m_text.toUtf8();
}

void KVXDoubleItem::setValue(int value)
{
    m_value = value;
    m_text.clear();
}

void KVXDoubleItem::setValue(double value)
{
    m_value = value;
    m_text.clear();
}

void KVXDoubleItem::setValue(const QString &value)
{
    m_value = value.toDouble();
    m_text.clear();
}

// A null m_ascii means that m_value holds the text, so a null argument is replaced by an empty,
// non-null array.
KVXStringItem *KVXStringItem::fromAscii(const QByteArray &ascii)
{
    auto *item = new KVXStringItem;
    item->m_ascii = ascii.isNull() ? QByteArray("") : ascii;
    return item;
}

// The text must lie in the buffer, whose bytes must not change while the item uses them. Holding
// the shared pointer keeps the entire buffer in memory, and a copy of the item shares it.
KVXStringItem *KVXStringItem::fromAsciiView(std::shared_ptr<const QByteArray> buffer, const char *text,
                                            int size)
{
    auto *item = new KVXStringItem;
    item->m_buffer = std::move(buffer);
    item->m_view = text;
    item->m_viewSize = size;
    return item;
}

// The three stores are asked in a fixed order: view, bytes, then m_value. toUtf8() follows the
// same order.
QString KVXStringItem::toString() const
{
    if (m_view)
        return QString::fromLatin1(m_view, m_viewSize);
    return m_ascii.isNull() ? m_value : QString::fromLatin1(m_ascii);
}

QByteArray KVXStringItem::toUtf8() const
{
    if (m_view)
        return QByteArray(m_view, m_viewSize);
    return m_ascii.isNull() ? m_value.toUtf8() : m_ascii;
}

// Converts on each call, and a text that is not an integer gives 0; a chip identifier "0012" gives
// 12.
int KVXStringItem::toInt() const
{
    return toString().toInt(nullptr, 10);
}

double KVXStringItem::toDouble() const
{
    return toString().toDouble();
}

// Both byte forms are dropped because they take precedence over m_value when the text is read; a
// leftover would hide the new value.
void KVXStringItem::setValue(int value)
{
    m_ascii.clear();
    dropView();
    m_value = QString::number(value);
}

void KVXStringItem::setValue(double value)
{
    m_ascii.clear();
    dropView();
    // A text item formats reals with fifteen decimals, unlike the ten of KVXDoubleItem.
    m_value = QString::number(value, 'f', 15);
}

void KVXStringItem::setValue(const QString &value)
{
    m_ascii.clear();
    dropView();
    m_value = value;
}
