#pragma once

// Exports the frames of a video as JPEG pictures: frame n of "<folder>/<name>.mov" becomes
// "<folder>/<name>_<n>.jpg", n counted from 0 in presentation order.

#include <QString>

class VideoDecoder
{
public:
    // False (and logged) when the file cannot be opened as a video, has no video track, holds no
    // frame that could be decoded, or a frame could not be written; frames that could be written
    // are kept. folder need not end with a separator. errorText, when given, receives the reason.
    static bool decode(const QString &videoFile, const QString &folder, QString *errorText = nullptr);
};
