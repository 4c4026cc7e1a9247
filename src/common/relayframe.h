#pragma once

// The text frames of the WebSocket relay, the same on every side (relay, device-side peer, remote
// transport): one JSON object per frame, written and read as UTF-8 text, bounded in size and
// checked by JsonGuard before Qt's parser sees it.
//
// The largest frame real traffic carries is the answer to one remote read: at most maxReadBytes
// device bytes (a finger picture arrives in reads of that size) in Base64 plus a small envelope.

#include <QJsonObject>
#include <QString>

class RelayFrame
{
public:
    // The most device bytes one remote read asks for or answers with.
    static constexpr int maxReadBytes = 1024 * 1024;
    // The most UTF-8 bytes of one frame: a full read in Base64 and room for the envelope.
    static constexpr int maxBytes = (maxReadBytes + 2) / 3 * 4 + 64 * 1024;

    static QString encode(const QJsonObject &frame);
    // The frame's object, or an empty one with the reason in error when the text is too long, is
    // not a JSON object or repeats a key.
    static QJsonObject decode(const QString &text, QString *error = nullptr);
};
