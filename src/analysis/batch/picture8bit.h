#pragma once

// 8-bit pictures of the batch layer: finger pictures read into a raw row-major buffer (stride = width) and
// indexed PNG pictures written from one.

#include <QString>

// Reads a picture. 8-bit pictures (grey or indexed) give their raw bytes; any other depth is converted to
// 8-bit grey so the buffer always holds width x height bytes. Returns false for an unreadable picture or one
// larger than the analysis accepts; the caller releases pixels with array delete.
bool load8bitPNG(const QString &path, unsigned char **pixels, int &width, int &height);
// Saves pixels as an indexed PNG; colour i is palette[i] made opaque, except index 0, always transparent.
bool save8bitPNG(const QString &path, unsigned char *pixels, int width, int height, const int *palette);
