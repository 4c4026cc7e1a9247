#pragma once

// An icon that reads its file when it is first drawn or measured, not when it is made: making an
// SVG icon loads the icon-engine plugin and parses the picture, which a window need not wait for
// before it shows. For the program's own SVG files: until it is read, the icon counts as not
// null. Other picture files make a plain icon of the file.

#include <QIcon>

QIcon deferredIcon(const QString &fileName);
