#pragma once

// Pictures as text, the way settings and scan files store them: the picture encoded in memory
// (PNG, JPEG, ... as the caller names) as standard Base64. An empty text is a null picture; a text
// that does not decode gives a null picture; an encoding failure gives an empty text. No state, so
// pool threads may call these too.

#include <QImage>
#include <QPixmap>
#include <QString>

QString savePixmapToString(const QPixmap &pixmap, const char *format = nullptr, int quality = -1);
QString saveImageToString(const QImage &image, const char *format = nullptr, int quality = -1);
QPixmap loadPixmapFromString(const QString &text);
QImage loadImageFromString(const QString &text);
