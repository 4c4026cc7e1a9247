#pragma once

// An arrow that points the way the text is read: the picture as drawn for left-to-right layouts,
// mirrored while the application lays out right to left (Back points right in Arabic). The
// direction is asked at every paint, so a language switch turns the arrow at the next one.

#include <QIcon>

QIcon readingWayIcon(const QIcon &leftToRight);
