/*
 * Colours script text one line at a time with a small state machine and, in the same pass, records
 * each line's code braces for matching and folding in JSEdit. Qt calls highlightBlock() for a
 * changed line and goes on downwards while the stored line state keeps changing; that state holds
 * the brace depth and whether a block comment is open. Colours, keywords and the marked text apply
 * to all lines, so their setters end with a full rehighlight.
 */
#include "jshighlighter.h"

#include "jsblockdata.h"

#include <QTextCharFormat>
#include <QTextDocument>

namespace {

// Plain comparisons settle ASCII, and the Unicode lookup is made only above 127. The 0 that
// highlightBlock() uses past the end of a line is neither blank, digit nor letter, which is what
// ends a word there.
bool isScriptBlank(QChar c)
{
    const ushort u = c.unicode();
    if ((u >= 9 && u <= 13) || u == 32)
        return true;
    return u > 127 && (u == 133 || u == 160 || c.isSpace());
}

bool isScriptDigit(QChar c)
{
    const ushort u = c.unicode();
    if (u >= '0' && u <= '9')
        return true;
    return u > 127 && c.category() == QChar::Number_DecimalDigit;
}

bool isScriptLetter(QChar c)
{
    const ushort u = c.unicode();
    if ((u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z'))
        return true;
    // Accented and non-Latin letters count too, so a word that contains them stays in one piece.
    return u > 127 && c.isLetter();
}

} // namespace

JSHighlighter::JSHighlighter(QTextDocument *document)
    : QSyntaxHighlighter(document)
{
    // These are the light theme's colours, which JSEdit replaces through setColors() on a dark
    // theme. PlainText serves only as the text colour of marks; text that gets no format keeps the
    // editor's own colour.
    m_colorTable[JSEditColors::PlainText] = QColor(0, 0, 0);
    m_colorTable[JSEditColors::CommentText] = QColor(128, 128, 128);
    m_colorTable[JSEditColors::NumberText] = QColor(0, 128, 0);
    m_colorTable[JSEditColors::StringText] = QColor(128, 0, 0);
    m_colorTable[JSEditColors::OperatorText] = QColor(128, 128, 0);
    m_colorTable[JSEditColors::IdentifierText] = QColor(0, 0, 32);
    m_colorTable[JSEditColors::KeywordText] = QColor(0, 0, 128);
    m_colorTable[JSEditColors::BuiltInText] = QColor(0, 128, 128);
    m_colorTable[JSEditColors::MarkBackground] = QColor(255, 255, 0);

    const QStringList keywordList = defaultKeywords();
    m_keywordSet = QSet<QString>(keywordList.begin(), keywordList.end());
    const QStringList names = builtInNames();
    m_builtInNames = QSet<QString>(names.begin(), names.end());
}

// Fills only the initial set; setKeywords() replaces that set whole and does not add to it.
QStringList JSHighlighter::defaultKeywords()
{
    return { QStringLiteral("break"),    QStringLiteral("case"),       QStringLiteral("catch"),
             QStringLiteral("continue"), QStringLiteral("default"),    QStringLiteral("delete"),
             QStringLiteral("do"),       QStringLiteral("else"),       QStringLiteral("finally"),
             QStringLiteral("for"),      QStringLiteral("function"),   QStringLiteral("if"),
             QStringLiteral("in"),       QStringLiteral("instanceof"), QStringLiteral("new"),
             QStringLiteral("return"),   QStringLiteral("switch"),     QStringLiteral("this"),
             QStringLiteral("throw"),    QStringLiteral("try"),        QStringLiteral("typeof"),
             QStringLiteral("var"),      QStringLiteral("void"),       QStringLiteral("while"),
             QStringLiteral("with"),     QStringLiteral("true"),       QStringLiteral("false"),
             QStringLiteral("null") };
}

// A name is coloured wherever it stands as a whole word, so length gets the colour both as a
// property and as a variable.
QStringList JSHighlighter::builtInNames()
{
    static const char *const names[] = { "Object",
                                         "prototype",
                                         "create",
                                         "defineProperty",
                                         "defineProperties",
                                         "getOwnPropertyDescriptor",
                                         "keys",
                                         "getOwnPropertyNames",
                                         "constructor",
                                         "__parent__",
                                         "__proto__",
                                         "__defineGetter__",
                                         "__defineSetter__",
                                         "eval",
                                         "hasOwnProperty",
                                         "isPrototypeOf",
                                         "__lookupGetter__",
                                         "__lookupSetter__",
                                         "__noSuchMethod__",
                                         "propertyIsEnumerable",
                                         "toSource",
                                         "toLocaleString",
                                         "toString",
                                         "unwatch",
                                         "valueOf",
                                         "watch",
                                         "Function",
                                         "arguments",
                                         "arity",
                                         "caller",
                                         "length",
                                         "name",
                                         "apply",
                                         "bind",
                                         "call",
                                         "String",
                                         "fromCharCode",
                                         "charAt",
                                         "charCodeAt",
                                         "concat",
                                         "indexOf",
                                         "lastIndexOf",
                                         "localCompare",
                                         "match",
                                         "quote",
                                         "replace",
                                         "search",
                                         "slice",
                                         "split",
                                         "substr",
                                         "substring",
                                         "toLocaleLowerCase",
                                         "toLocaleUpperCase",
                                         "toLowerCase",
                                         "toUpperCase",
                                         "trim",
                                         "trimLeft",
                                         "trimRight",
                                         "Array",
                                         "isArray",
                                         "index",
                                         "input",
                                         "pop",
                                         "push",
                                         "reverse",
                                         "shift",
                                         "sort",
                                         "splice",
                                         "unshift",
                                         "join",
                                         "filter",
                                         "forEach",
                                         "every",
                                         "map",
                                         "some",
                                         "reduce",
                                         "reduceRight",
                                         "RegExp",
                                         "global",
                                         "ignoreCase",
                                         "lastIndex",
                                         "multiline",
                                         "source",
                                         "exec",
                                         "test",
                                         "JSON",
                                         "parse",
                                         "stringify",
                                         "decodeURI",
                                         "decodeURIComponent",
                                         "encodeURI",
                                         "encodeURIComponent",
                                         "isFinite",
                                         "isNaN",
                                         "parseFloat",
                                         "parseInt",
                                         "Infinity",
                                         "NaN",
                                         "undefined",
                                         "Math",
                                         "E",
                                         "LN2",
                                         "LN10",
                                         "LOG2E",
                                         "LOG10E",
                                         "PI",
                                         "SQRT1_2",
                                         "SQRT2",
                                         "abs",
                                         "acos",
                                         "asin",
                                         "atan",
                                         "atan2",
                                         "ceil",
                                         "cos",
                                         "exp",
                                         "floor",
                                         "log",
                                         "max",
                                         "min",
                                         "pow",
                                         "random",
                                         "round",
                                         "sin",
                                         "sqrt",
                                         "tan",
                                         "document",
                                         "window",
                                         "console",
                                         "navigator",
                                         "userAgent" };
    QStringList list;
    for (const char *name : names)
        list.append(QString::fromLatin1(name));
    return list;
}

void JSHighlighter::setColor(JSEditColors::ColorComponent component, const QColor &color)
{
    m_colorTable[component] = color;
    rehighlight();
}

void JSHighlighter::setColors(const QHash<int, QColor> &colors)
{
    for (auto it = colors.begin(); it != colors.end(); ++it)
        m_colorTable[it.key()] = it.value();
    rehighlight();
}

// An empty text removes the marks, since the rehighlight then sets none.
void JSHighlighter::mark(const QString &text, Qt::CaseSensitivity sensitivity)
{
    m_markText = text;
    m_markSensitivity = sensitivity;
    rehighlight();
}

// The order is that of a hash set, so it is arbitrary and need not match the list given to
// setKeywords(); duplicates are gone.
QStringList JSHighlighter::keywords() const
{
    return QStringList(m_keywordSet.begin(), m_keywordSet.end());
}

void JSHighlighter::setKeywords(const QStringList &keywords)
{
    m_keywordSet = QSet<QString>(keywords.begin(), keywords.end());
    rehighlight();
}

// Here i is the reading place and start the beginning of the current token. In Idle each character
// picks the next state; the other states run until their token ends, format it and return to Idle.
// Braces are recorded only in Idle, which keeps those in strings, comments and regular expressions
// out of the records.
void JSHighlighter::highlightBlock(const QString &text)
{
    const int previous = previousBlockState();
    int depth = 0;
    int state = Idle;
    // The stored value is depth * 16 plus the carried state: 32 gives 32 >> 4 = 2 open braces and
    // 32 & 15 = 0, no open comment. Qt reports -1 when no line comes before, and the defaults
    // above then hold.
    if (previous >= 0) {
        depth = previous >> 4;
        state = previous & 15;
    }

    const QColor commentColor = m_colorTable.value(JSEditColors::CommentText);
    const QColor numberColor = m_colorTable.value(JSEditColors::NumberText);
    const QColor stringColor = m_colorTable.value(JSEditColors::StringText);
    const QColor operatorColor = m_colorTable.value(JSEditColors::OperatorText);
    const QColor keywordColor = m_colorTable.value(JSEditColors::KeywordText);
    const QColor builtInColor = m_colorTable.value(JSEditColors::BuiltInText);

    QList<int> braces;
    const int length = text.length();
    // Stays 0 while a block comment comes over from the line before, so its colour begins at the
    // first character.
    int start = 0;
    int i = 0;
    // Runs one step past the last character, with c as 0, so that a word or number touching the
    // end of the line is closed like any other. For "var" the word ends at i = 3 and is coloured;
    // the next turn, in Idle, moves i to 4 and ends the loop.
    while (i <= length) {
        const QChar c = i < length ? text.at(i) : QChar(0);
        const QChar c2 = i + 1 < length ? text.at(i + 1) : QChar(0);
        switch (state) {
        case Idle:
            if (isScriptBlank(c)) {
                ++i;
            } else if (isScriptDigit(c)) {
                start = i;
                state = InNumber;
                ++i;
            } else if (isScriptLetter(c) || c == QLatin1Char('_')) {
                start = i;
                state = InWord;
                ++i;
            } else if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
                start = i;
                state = InString;
                ++i;
            } else if (c == QLatin1Char('/') && c2 == QLatin1Char('/')) {
                // Both comment openers are tested before the single slash, which would otherwise
                // start a regular expression here.
                setFormat(i, length - i, commentColor);
                i = length;
            } else if (c == QLatin1Char('/') && c2 == QLatin1Char('*')) {
                start = i;
                state = InBlockComment;
                // Steps over both characters, so that the star of the opener cannot also serve as
                // the star of a closer.
                i += 2;
            } else if (c == QLatin1Char('/')) {
                start = i;
                state = InRegExp;
                ++i;
            } else {
                // The test of i keeps the extra turn at the end of the line from formatting a
                // character that is not there. Brackets get no operator colour.
                if (!QStringLiteral("(){}[]").contains(c) && i < length)
                    setFormat(i, 1, operatorColor);
                if (c == QLatin1Char('{') || c == QLatin1Char('}')) {
                    // Offsets go in from left to right, and the brace searches in JSEdit rely on
                    // that rising order.
                    braces.append(i);
                    depth += c == QLatin1Char('{') ? 1 : -1;
                }
                ++i;
            }
            break;
        case InNumber:
            if (isScriptDigit(c)) {
                ++i;
            } else {
                // The place i stays on the character that ended the number, so Idle examines it
                // next. In 3.14 the point is therefore an operator between two numbers.
                setFormat(start, i - start, numberColor);
                state = Idle;
            }
            break;
        case InWord:
            if (isScriptLetter(c) || isScriptDigit(c) || c == QLatin1Char('_')) {
                ++i;
            } else {
                // Digits may follow the first character, so x1 is one word. Keywords are looked up
                // first and win over a built-in name that is in both sets; a word in neither gets
                // no format.
                const QString word = text.mid(start, i - start);
                if (m_keywordSet.contains(word))
                    setFormat(start, i - start, keywordColor);
                else if (m_builtInNames.contains(word))
                    setFormat(start, i - start, builtInColor);
                state = Idle;
            }
            break;
        case InString:
            // Only the kind of quote that opened the string closes it, so the apostrophe in "it's"
            // is passed over. The opening quote is on this line, because an open string is not
            // carried over from the one before.
            if (i < length && c == text.at(start) && i > 0 && text.at(i - 1) != QLatin1Char('\\')) {
                setFormat(start, i - start + 1, stringColor);
                state = Idle;
            }
            ++i;
            break;
        case InBlockComment:
            if (c == QLatin1Char('*') && c2 == QLatin1Char('/')) {
                setFormat(start, i + 2 - start, commentColor);
                state = Idle;
                i += 2;
            } else {
                ++i;
            }
            break;
        case InRegExp:
            if (c == QLatin1Char('/') && i > 0 && text.at(i - 1) != QLatin1Char('\\')) {
                setFormat(start, i - start + 1, stringColor);
                state = Idle;
            }
            ++i;
            break;
        default:
            state = Idle;
            break;
        }
    }

    // Only a block comment reaches into the next line. A string or regular expression still open
    // here gets no colour and ends with the line.
    int carried = 0;
    if (state == InBlockComment) {
        setFormat(start, length - start, commentColor);
        carried = InBlockComment;
    }

    // Marks come after the tokens because setFormat() replaces the format it finds, so a mark wins
    // over the token colour. The search sees one line at a time, so a text with a line break in it
    // finds nothing.
    if (!m_markText.isEmpty()) {
        QTextCharFormat markFormat;
        markFormat.setBackground(m_colorTable.value(JSEditColors::MarkBackground));
        markFormat.setForeground(m_colorTable.value(JSEditColors::PlainText));
        int p = text.indexOf(m_markText, 0, m_markSensitivity);
        while (p >= 0) {
            setFormat(p, m_markText.length(), markFormat);
            // Going on at p + 1 finds overlapping matches as well: aa in aaa is marked at 0 and at
            // 1.
            p = text.indexOf(m_markText, p + 1, m_markSensitivity);
        }
    }

    auto *data = static_cast<JSBlockData *>(currentBlockUserData());
    if (!braces.isEmpty()) {
        if (!data) {
            data = new JSBlockData;
            // The block takes ownership of the record and deletes it; a line that never held a
            // code brace gets none.
            setCurrentBlockUserData(data);
        }
        data->bracePositions = braces;
    } else if (data) {
        // The record is emptied because matching and folding would otherwise still count braces
        // that are gone from the line.
        data->bracePositions.clear();
    }

    // When this value differs from the one stored before, Qt highlights the next line as well,
    // which is how an opened or closed block comment spreads down the text. The carried part must
    // stay below 16, or it would run into the depth.
    setCurrentBlockState(depth * 16 + carried);
}
