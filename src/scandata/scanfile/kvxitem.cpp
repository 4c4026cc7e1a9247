#include "kvxitem.h"

#include <QLocale>

#include <charconv>
#include <cmath>
#include <limits>

namespace {

// Number texts are read with QString's own C-locale conversions; a text holding any character that
// neither conversion can accept is a text outright, which keeps long Base64 pictures cheap to read.
template<typename Char> bool mayBeNumber(const Char *text, int size)
{
    for (int i = 0; i < size; ++i) {
        const unsigned u = static_cast<unsigned>(text[i]);
        if ((u >= '0' && u <= '9') || u == '+' || u == '-' || u == '.' || u == ' ' || (u >= 9 && u <= 13))
            continue;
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

bool isChipIdName(const QString &name)
{
    if (name.size() != 6 && name.size() != 7)
        return false;
    return name.compare(QLatin1String("ChipID"), Qt::CaseInsensitive) == 0
        || name.compare(QLatin1String("Chip_ID"), Qt::CaseInsensitive) == 0;
}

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
        int i = text[0] == '-' ? 1 : 0;
        const int first = i;
        while (i < size && text[i] >= '0' && text[i] <= '9')
            ++i;
        const int digits = i - first;
        if (digits > 0 && i == size && digits <= 9) {
            int value = 0;
            if (std::from_chars(text, text + size, value).ec == std::errc()) {
                auto *item = new KVXIntItem(value);
                item->m_text = QString::fromLatin1(text, size);
                return item;
            }
        } else if (digits > 0 && i < size && text[i] == '.') {
            int j = i + 1;
            while (j < size && text[j] >= '0' && text[j] <= '9')
                ++j;
            double value = 0;
            if (j > i + 1 && j == size) {
                const auto parsed = std::from_chars(text, text + size, value);
                if (parsed.ec == std::errc() && parsed.ptr == text + size) {
                    auto *item = new KVXDoubleItem(value);
                    item->m_text = QString::fromLatin1(text, size);
                    return item;
                }
            }
        }
    }
    if (size < kKeepAsciiFrom || isChipIdName(name)
        || mayBeNumber(reinterpret_cast<const unsigned char *>(text), size))
        return fromFileText(name, QString::fromLatin1(text, size));
    if (buffer && *buffer && text >= (*buffer)->constData()
        && text + size <= (*buffer)->constData() + (*buffer)->size())
        return KVXStringItem::fromAsciiView(*buffer, text, size);
    return KVXStringItem::fromAscii(QByteArray(text, size));
}

KVXItem *KVXItem::fromFileText(const QString &name, const QString &text)
{
    if (isChipIdName(name))
        return new KVXStringItem(text);
    if (mayBeNumber(reinterpret_cast<const char16_t *>(text.utf16()), text.size())) {
        bool ok = false;
        const int i = text.toInt(&ok, 10);
        if (ok) {
            auto *item = new KVXIntItem(i);
            item->m_text = text;
            return item;
        }
        const double d = text.toDouble(&ok);
        if (ok) {
            auto *item = new KVXDoubleItem(d);
            item->m_text = text;
            return item;
        }
    }
    return new KVXStringItem(text);
}

QString KVXIntItem::toString() const
{
    return m_text.isNull() ? QString::number(m_value) : m_text;
}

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
    return m_text.isNull() ? QString::number(m_value, 'f', 10) : m_text;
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

KVXStringItem *KVXStringItem::fromAscii(const QByteArray &ascii)
{
    auto *item = new KVXStringItem;
    item->m_ascii = ascii.isNull() ? QByteArray("") : ascii;
    return item;
}

KVXStringItem *KVXStringItem::fromAsciiView(std::shared_ptr<const QByteArray> buffer, const char *text,
                                            int size)
{
    auto *item = new KVXStringItem;
    item->m_buffer = std::move(buffer);
    item->m_view = text;
    item->m_viewSize = size;
    return item;
}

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

int KVXStringItem::toInt() const
{
    return toString().toInt(nullptr, 10);
}

double KVXStringItem::toDouble() const
{
    return toString().toDouble();
}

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
    m_value = QString::number(value, 'f', 15);
}

void KVXStringItem::setValue(const QString &value)
{
    m_ascii.clear();
    dropView();
    m_value = value;
}
