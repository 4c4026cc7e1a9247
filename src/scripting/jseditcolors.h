#pragma once

// The colour components of the script editor, shared by the editor and its highlighter.

class JSEditColors
{
public:
    enum ColorComponent
    {
        TextBackground = 0,
        PlainText = 1,
        CommentText = 2,
        NumberText = 3,
        StringText = 4,
        OperatorText = 5,
        IdentifierText = 6,
        KeywordText = 7,
        BuiltInText = 8,
        SidebarBackground = 9,
        LineNumberText = 10,
        CurrentLine = 11,
        MarkBackground = 12,
        BracketMatchBackground = 13,
        BracketErrorBackground = 14,
        FoldMarker = 15
    };
};
