#pragma once

// The braces of one line of script text that the highlighter found outside strings, comments and
// regular-expression literals, as offsets from the start of the line. Brace matching and folding
// read only these records and never scan the text again. The line (QTextBlock) owns it.

#include <QList>
#include <QTextBlockUserData>

class JSBlockData : public QTextBlockUserData
{
public:
    QList<int> bracePositions;
};
