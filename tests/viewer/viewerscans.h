#pragma once

// Scan files for the viewer tests, all made from full scans the stand-in server computed: the
// scan as it came, and the same scan turned into another kind through an offline header (whose
// "current_mode" names the kind) or with its results renamed away (no kind at all).

#include <QByteArray>
#include <QFile>
#include <QString>

namespace viewerscans {

inline QByteArray read(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline bool write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

inline QByteArray withKind(QByteArray scan, int kind)
{
    const int end = scan.lastIndexOf("</lumetra>");
    scan.insert(end,
                "    <offlineinfo>\n        <current_mode value=\"" + QByteArray::number(kind)
                    + "\"/>\n    </offlineinfo>\n");
    return scan;
}

// An older file: no person section, the person comes from the card alone.
inline QByteArray withoutPerson(QByteArray scan)
{
    const int begin = scan.indexOf("<userinfo>");
    const int end = scan.indexOf("</userinfo>");
    if (begin >= 0 && end > begin)
        scan.remove(begin, end + int(qstrlen("</userinfo>")) - begin);
    return scan;
}

inline QByteArray withoutResults(QByteArray scan)
{
    return scan.replace("<energy>", "<notresults>").replace("</energy>", "</notresults>");
}

} // namespace viewerscans
