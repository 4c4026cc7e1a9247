#include "loadedlibraries.h"

#include <QFile>
#include <QSet>

QStringList LoadedLibraries::list()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QSet<QString> names;
    // Each line: address perms offset device inode [path]; the path is the last field.
    for (const QByteArray &line : maps.readAll().split('\n')) {
        const int slash = line.lastIndexOf('/');
        if (slash < 0)
            continue;
        const QString name = QString::fromLocal8Bit(line.mid(slash + 1)).trimmed();
        if (name.contains(QLatin1String(".so")))
            names.insert(name);
    }
    QStringList sorted(names.begin(), names.end());
    sorted.sort();
    return sorted;
}
