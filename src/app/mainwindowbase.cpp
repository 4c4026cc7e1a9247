/*
 * Picks the file from a message: "a.csv" gives "a.csv", but "-d" or two arguments give an empty
 * string.
 */
#include "mainwindowbase.h"

QString MainWindowBase::fileToOpen(const QString &message)
{
    const QStringList parts = message.split(QLatin1String(ArgumentSeparator), Qt::SkipEmptyParts);
    if (parts.size() != 1 || parts.first() == QLatin1String("-d"))
        return QString();
    return parts.first();
}
