/*
 * Looks an entity name up in a constant table by binary search and returns its single character,
 * or an empty, non-null string when the name is missing. Table and search share one order, that of
 * the names' bytes, so a new row must go in its sorted place or lookups can miss it and its
 * neighbours. No state is kept between calls.
 */
#include "xmlstreamentityresolver.h"

#include <algorithm>
#include <cstring>
#include <iterator>

namespace {

struct NamedEntity
{
    // Matched case-sensitively: "Auml" gives U+00C4 and "auml" U+00E4, and capitals sort before
    // small letters.
    const char *name;
    // One UTF-16 unit, so a row can hold only a character up to U+FFFF; the result is built from a
    // single QChar.
    char16_t code;
};

// Sorted by name (byte order) for the binary search.
const NamedEntity kEntities[] = {
    { "AElig", 0x00C6 },  { "Aacute", 0x00C1 }, { "Acirc", 0x00C2 },  { "Agrave", 0x00C0 },
    { "Aring", 0x00C5 },  { "Atilde", 0x00C3 }, { "Auml", 0x00C4 },   { "Ccedil", 0x00C7 },
    { "ETH", 0x00D0 },    { "Eacute", 0x00C9 }, { "Ecirc", 0x00CA },  { "Egrave", 0x00C8 },
    { "Euml", 0x00CB },   { "Iacute", 0x00CD }, { "Icirc", 0x00CE },  { "Igrave", 0x00CC },
    { "Iuml", 0x00CF },   { "Ntilde", 0x00D1 }, { "Oacute", 0x00D3 }, { "Ocirc", 0x00D4 },
    { "Ograve", 0x00D2 }, { "Oslash", 0x00D8 }, { "Otilde", 0x00D5 }, { "Ouml", 0x00D6 },
    { "THORN", 0x00DE },  { "Uacute", 0x00DA }, { "Ucirc", 0x00DB },  { "Ugrave", 0x00D9 },
    { "Uuml", 0x00DC },   { "Yacute", 0x00DD }, { "aacute", 0x00E1 }, { "acirc", 0x00E2 },
    { "acute", 0x00B4 },  { "aelig", 0x00E6 },  { "agrave", 0x00E0 }, { "aring", 0x00E5 },
    { "atilde", 0x00E3 }, { "auml", 0x00E4 },   { "bdquo", 0x201E },  { "brvbar", 0x00A6 },
    { "bull", 0x2022 },   { "ccedil", 0x00E7 }, { "cedil", 0x00B8 },  { "cent", 0x00A2 },
    { "copy", 0x00A9 },   { "curren", 0x00A4 }, { "deg", 0x00B0 },    { "divide", 0x00F7 },
    { "eacute", 0x00E9 }, { "ecirc", 0x00EA },  { "egrave", 0x00E8 }, { "eth", 0x00F0 },
    { "euml", 0x00EB },   { "euro", 0x20AC },   { "frac12", 0x00BD }, { "frac14", 0x00BC },
    { "frac34", 0x00BE }, { "hellip", 0x2026 }, { "iacute", 0x00ED }, { "icirc", 0x00EE },
    { "iexcl", 0x00A1 },  { "igrave", 0x00EC }, { "iquest", 0x00BF }, { "iuml", 0x00EF },
    { "laquo", 0x00AB },  { "ldquo", 0x201C },  { "lsaquo", 0x2039 }, { "lsquo", 0x2018 },
    { "macr", 0x00AF },   { "mdash", 0x2014 },  { "micro", 0x00B5 },  { "middot", 0x00B7 },
    { "nbsp", 0x00A0 },   { "ndash", 0x2013 },  { "not", 0x00AC },    { "ntilde", 0x00F1 },
    { "oacute", 0x00F3 }, { "ocirc", 0x00F4 },  { "ograve", 0x00F2 }, { "ordf", 0x00AA },
    { "ordm", 0x00BA },   { "oslash", 0x00F8 }, { "otilde", 0x00F5 }, { "ouml", 0x00F6 },
    { "para", 0x00B6 },   { "plusmn", 0x00B1 }, { "pound", 0x00A3 },  { "raquo", 0x00BB },
    { "rdquo", 0x201D },  { "reg", 0x00AE },    { "rsaquo", 0x203A }, { "rsquo", 0x2019 },
    { "sbquo", 0x201A },  { "sect", 0x00A7 },   { "shy", 0x00AD },    { "sup1", 0x00B9 },
    { "sup2", 0x00B2 },   { "sup3", 0x00B3 },   { "szlig", 0x00DF },  { "thorn", 0x00FE },
    { "times", 0x00D7 },  { "trade", 0x2122 },  { "uacute", 0x00FA }, { "ucirc", 0x00FB },
    { "ugrave", 0x00F9 }, { "uml", 0x00A8 },    { "uuml", 0x00FC },   { "yacute", 0x00FD },
    { "yen", 0x00A5 },    { "yuml", 0x00FF },
};

} // namespace

QString XmlStreamEntityResolver::resolveUndeclaredEntity(const QString &name)
{
    // Gives strcmp a zero-terminated byte string; letters outside ASCII become bytes above 0x7F,
    // which match no row.
    const QByteArray key = name.toUtf8();
    const auto *end = std::end(kEntities);
    // Finds the first row not less than the key: "nbsp" lands on its own row, "foo" on "frac12",
    // and "zzz" past the last row, on end.
    const auto *it
        = std::lower_bound(std::begin(kEntities), end, key, [](const NamedEntity &e, const QByteArray &k) {
              return std::strcmp(e.name, k.constData()) < 0;
          });
    // The end test comes first because end must not be dereferenced; the equality test then
    // rejects a near miss such as "frac12" for "foo".
    if (it != end && key == it->name)
        return QString(QChar(it->code));
    // Not null (a null text would make the reader fail) and empty: the unknown entity vanishes.
    return QString(QLatin1String(""));
}
