#pragma once

// Label texts as the recording windows accept them. A label travels inside the environment data
// text sent to the account server, whose records are split at "!expdatasplitter!" and whose
// fields are split at ";"; a label therefore never carries either, whether it was typed, read
// from a file or placed by another window.

#include <QString>

class QWidget;

namespace LabelText {

// The text without ";" and without the record separators of the data text; null stays null.
QString clean(const QString &text);

// Asks for a label text ("Label" / "Please enter label", pre-filled with `current`) through the
// dialog seam. False when cancelled; otherwise `text` is the cleaned answer (may be empty).
bool ask(QWidget *parent, const QString &current, QString &text);

} // namespace LabelText
