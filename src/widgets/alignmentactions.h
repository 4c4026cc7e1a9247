#pragma once

// The alignment buttons of a text editor's tool bar follow the paragraph at the cursor: the
// action of the first of left, centre, right and justified that the alignment holds is checked.
// Editors without a justify button pass none.

#include <QAction>

inline void checkAlignmentAction(Qt::Alignment alignment, QAction *left, QAction *center, QAction *right,
                                 QAction *justify = nullptr)
{
    if (alignment & Qt::AlignLeft)
        left->setChecked(true);
    else if (alignment & Qt::AlignHCenter)
        center->setChecked(true);
    else if (alignment & Qt::AlignRight)
        right->setChecked(true);
    else if (justify && (alignment & Qt::AlignJustify))
        justify->setChecked(true);
}
