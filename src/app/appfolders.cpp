/*
 * Builds the program's folder paths and size texts. Folder paths pass through withSeparator(), so
 * callers can append a name directly, as getSettingsFileName() does. Only makeDirectory(), also
 * reached through checkLocalDirectory(), touches the disk.
 */
#include "appfolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QLocale>
#include <QStandardPaths>

namespace {

QString withSeparator(const QString &path)
{
    QString result = QDir::toNativeSeparators(path);
    // A root such as "/" already ends with the separator and must not get a second one.
    if (!result.endsWith(QDir::separator()))
        result += QDir::separator();
    return result;
}

} // namespace

QString getExeFilePath()
{
    return withSeparator(QCoreApplication::applicationDirPath());
}

QString getResourcesDir(const QString &sub)
{
    // cleanPath() resolves the ".." in the text itself: "/opt/x/bin" gives
    // "/opt/x/share/lumetra/".
    QString dir = withSeparator(
        QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../share/lumetra")));
    if (!sub.isEmpty())
        dir += withSeparator(sub);
    return dir;
}

QString getDataStorageDir()
{
    return withSeparator(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
}

QString getSettingsFileName()
{
    return getDataStorageDir() + QStringLiteral("config.ini");
}

void makeDirectory(const QString &path)
{
    QDir dir(path);
    if (!dir.exists())
        dir.mkpath(QStringLiteral("."));
}

QString checkLocalDirectory(const QString &name)
{
    const QString path = withSeparator(getDataStorageDir() + name);
    makeDirectory(path);
    return path;
}

QString getFileSizeString(qint64 bytes)
{
    const QLocale locale;
    // The unit arrives here as a variable, so QT_TRANSLATE_NOOP marks each literal for the
    // translation tools.
    const auto unit = [](const char *word) { return QCoreApplication::translate("QCoreApplication", word); };
    // Each limit is ten of the next unit and still belongs to the smaller one: 10240 is shown in
    // Bytes, 10241 as 10.00 KB.
    if (bytes <= 10240)
        return locale.toString(bytes) + QLatin1Char(' ')
            + unit(QT_TRANSLATE_NOOP("QCoreApplication", "Bytes"));
    if (bytes <= 10485760)
        return locale.toString(double(bytes) / 1024.0, 'f', 2) + QLatin1Char(' ')
            + unit(QT_TRANSLATE_NOOP("QCoreApplication", "KB"));
    if (bytes <= Q_INT64_C(10737418240))
        return locale.toString(double(bytes) / 1048576.0, 'f', 2) + QLatin1Char(' ')
            + unit(QT_TRANSLATE_NOOP("QCoreApplication", "MB"));
    return locale.toString(double(bytes) / 1073741824.0, 'f', 2) + QLatin1Char(' ')
        + unit(QT_TRANSLATE_NOOP("QCoreApplication", "GB"));
}
