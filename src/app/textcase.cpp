#include "textcase.h"

namespace {

// The accents and breathings of Greek that capitals leave out; the dialytika (U+0308) and the
// iota subscript (U+0345) are kept.
bool isGreekCapitalsAccent(ushort mark)
{
    switch (mark) {
    case 0x0300: // varia
    case 0x0301: // tonos, oxia
    case 0x0313: // psili
    case 0x0314: // dasia
    case 0x0340:
    case 0x0341:
    case 0x0342: // perispomeni
    case 0x0343:
        return true;
    default:
        return false;
    }
}

} // namespace

namespace TextCase {

QString capitals(const QString &text)
{
    const QString decomposed = text.normalized(QString::NormalizationForm_D);
    QString kept;
    kept.reserve(decomposed.size());
    bool afterGreek = false;
    for (const QChar c : decomposed) {
        if (c.category() == QChar::Mark_NonSpacing) {
            if (afterGreek && isGreekCapitalsAccent(c.unicode()))
                continue;
        } else {
            afterGreek = c.script() == QChar::Script_Greek;
        }
        kept.append(c);
    }
    return kept.normalized(QString::NormalizationForm_C).toUpper();
}

} // namespace TextCase
