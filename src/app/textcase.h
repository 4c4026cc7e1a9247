#pragma once

// Texts shown in capitals. Greek written in capitals carries no tonos, so upper-casing drops it
// ("Σωματική" reads "ΣΩΜΑΤΙΚΗ", not "ΣΩΜΑΤΙΚΉ" as QString::toUpper and QFont::AllUppercase give);
// the dialytika stays ("ΐ" reads "Ϊ"). Marks on letters of other scripts stay ("É").

#include <QString>

namespace TextCase {

QString capitals(const QString &text);

} // namespace TextCase
