// File and folder helpers of utils.h.
#include "utils.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTextCodec>
#include <QTextStream>

#include <algorithm>

// Opens the file instead of only looking it up, so one that exists but cannot be read counts as 0,
// the same as an empty or missing one.
qint64 fileSize(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    return file.size();
}

QString fileExtension(const QString &path)
{
    return QFileInfo(path).suffix().toLower();
}

// Folder and base name are joined without a separator, so the folder must end with one: "/tmp/",
// "log" and "txt" try "/tmp/log0.txt", then "/tmp/log1.txt" and so on until a name is free. With
// numberOnly the result is "log1" alone, without folder or extension.
QString findSuitableFileName(const QString &folder, const QString &baseName, const QString &extension,
                             bool numberOnly)
{
    for (quint64 counter = 0;; ++counter) {
        const QString candidate
            = QStringLiteral("%1%2%3.%4").arg(folder, baseName, QString::number(counter), extension);
        if (!QFileInfo::exists(candidate))
            return numberOnly ? baseName + QString::number(counter) : candidate;
    }
}

namespace {

// The ".ext" of a pattern "*.ext" without further wildcards, else an empty text.
QString plainSuffixOfPattern(const QString &pattern)
{
    // At least one character must follow "*.": "*.log" gives ".log" and "*.tar.gz" gives
    // ".tar.gz", while "*.l?g" gives an empty text and so goes through the name filter in
    // listDirectory.
    if (pattern.size() < 3 || !pattern.startsWith(QLatin1String("*.")))
        return QString();
    const QString suffix = pattern.mid(1);
    for (const QChar c : suffix) {
        if (c == QLatin1Char('*') || c == QLatin1Char('?') || c == QLatin1Char('[') || c == QLatin1Char(']')
            || c == QLatin1Char('\\') || c == QLatin1Char('/'))
            return QString();
    }
    return suffix;
}

} // namespace

QList<QFileInfo> listDirectory(const QString &folder, const QString &pattern, const QString &exclude,
                               QDir::SortFlags sort)
{
    QString path = folder;
    if (path.endsWith(QLatin1Char('/')) || path.endsWith(QDir::separator()))
        path.chop(1);
    const QDir dir(path);
    const QDir::Filters filters = QDir::Files | QDir::NoSymLinks;
    // The usual "*.ext" is compared by hand, as the name filter would (without case): a name filter
    // compiles a regular expression, which costs more than listing a small folder (the program's
    // start clears its caches this way).
    const QString suffix = plainSuffixOfPattern(pattern);
    QStringList names;
    if (suffix.isEmpty()) {
        names = dir.entryList(QStringList(pattern), filters, sort);
    } else {
        names = dir.entryList(filters, sort);
        names.erase(std::remove_if(names.begin(), names.end(),
                                   [&suffix](const QString &name) { return !name.endsWith(suffix, Qt::CaseInsensitive); }),
                    names.end());
    }
    QList<QFileInfo> result;
    for (const QString &name : names) {
        const QString full = path + QDir::separator() + name;
        // The exclusion looks at the whole path, not at the name alone: the folder "/cache/keep"
        // with the exclusion "keep" yields no file at all.
        if (!exclude.isEmpty() && full.contains(exclude, Qt::CaseInsensitive))
            continue;
        result.append(QFileInfo(full));
    }
    return result;
}

void clearDirectory(const QString &folder, const QString &pattern, const QString &exclude,
                    const QDateTime &limit)
{
    const QList<QFileInfo> files = listDirectory(folder, pattern, exclude, QDir::NoSort);
    for (const QFileInfo &info : files) {
        // An invalid limit, the default, lets every listed file go. With a valid one only strictly
        // older files are removed; a file modified exactly at the limit stays.
        if (limit.isValid() && !(info.lastModified() < limit))
            continue;
        QFile::remove(info.absoluteFilePath());
    }
}

void clearDirectoryMaxSize(const QString &folder, qint64 maxSize, const QString &pattern,
                           const QString &exclude)
{
    clearDirectoriesMaxSize(QStringList { folder }, maxSize, pattern, exclude);
}

void clearDirectoriesMaxSize(const QStringList &folders, qint64 maxSize, const QString &pattern,
                             const QString &exclude)
{
    // Zero or a negative maximum means that nothing is limited, not that the folders are emptied.
    if (maxSize <= 0)
        return;
    QList<QFileInfo> files;
    for (const QString &folder : folders)
        files += listDirectory(folder, pattern, exclude);
    // Oldest first; files of one time by path, so the order is fixed.
    std::stable_sort(files.begin(), files.end(), [](const QFileInfo &a, const QFileInfo &b) {
        const QDateTime first = a.lastModified();
        const QDateTime second = b.lastModified();
        return first != second ? first < second : a.absoluteFilePath() < b.absoluteFilePath();
    });
    qint64 total = 0;
    for (const QFileInfo &info : files)
        total += info.size();
    // Removes from the oldest on until the rest fits: with sizes 40, 30 and 50 and a maximum of
    // 80, the total of 120 drops to 80 after the first file, and the loop ends because 80 is not
    // above the maximum.
    for (int i = 0; i < files.size() && total > maxSize; ++i) {
        QFile::remove(files.at(i).absoluteFilePath());
        // QFileInfo read and cached the size during the summing, so it is still known once the
        // file is gone.
        total -= files.at(i).size();
    }
}

namespace {

// The canonical form of a path that may not exist yet: its deepest existing folder resolved,
// the missing rest appended.
QString canonicalPathOfMaybeMissing(const QString &path)
{
    QString existing = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    QStringList missing;
    // Climbs to the deepest folder that exists, since canonicalFilePath gives an empty text for a
    // missing path. For "/a/b/c/d" with only "/a/b" present, missing ends as "c", "d": prepending
    // restores the order that climbing reverses.
    while (!QFileInfo::exists(existing)) {
        const int slash = existing.lastIndexOf(QLatin1Char('/'));
        if (slash < 0)
            return QString();
        missing.prepend(existing.mid(slash + 1));
        existing = slash == 0 ? QStringLiteral("/") : existing.left(slash);
    }
    QString canonical = QFileInfo(existing).canonicalFilePath();
    if (canonical.isEmpty())
        return QString();
    for (const QString &part : qAsConst(missing))
        canonical = QDir(canonical).filePath(part);
    return QDir::cleanPath(canonical);
}

// `inner` is `outer` or lies below it.
bool isSameOrInside(const QString &inner, const QString &outer)
{
    if (inner == outer)
        return true;
    // The closing slash makes the match end at a folder boundary: without it "/data/old2" would
    // pass for a folder inside "/data/old". The root already ends with one.
    const QString prefix = outer.endsWith(QLatin1Char('/')) ? outer : outer + QLatin1Char('/');
    return inner.startsWith(prefix);
}

} // namespace

bool copyDirectory(const QString &source, const QString &destination, bool overwrite)
{
    const QDir sourceDir(source);
    if (!sourceDir.exists())
        return false;
    // A destination that is the source, lies inside it or holds it: the overwrite would delete the
    // source before a file is copied, and a copy into itself never ends. Nothing is touched.
    const QString sourceCanonical = QFileInfo(source).canonicalFilePath();
    const QString destinationCanonical = canonicalPathOfMaybeMissing(destination);
    if (sourceCanonical.isEmpty() || destinationCanonical.isEmpty()
        || isSameOrInside(destinationCanonical, sourceCanonical)
        || isSameOrInside(sourceCanonical, destinationCanonical))
        return false;
    QDir destDir(destination);
    if (destDir.exists()) {
        if (!overwrite)
            return false;
        // Overwriting replaces the whole folder instead of merging into it: files that only the
        // destination had go too.
        destDir.removeRecursively();
    }
    if (!QDir().mkpath(destination))
        return false;

    const QStringList folders = sourceDir.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    // Each subfolder passes through the same checks and makes its own destination folder, so empty
    // folders are copied as well.
    for (const QString &name : folders)
        copyDirectory(sourceDir.filePath(name), QDir(destination).filePath(name), overwrite);
    const QStringList files = sourceDir.entryList(QDir::Files | QDir::NoSymLinks);
    for (const QString &name : files)
        QFile::copy(sourceDir.filePath(name), QDir(destination).filePath(name));

    destDir.refresh();
    return destDir.exists();
}

QString sanitizeFileName(const QString &fileName)
{
    static const QRegularExpression reserved(QStringLiteral("[/?<>\\\\:*|\"]"));
    static const QRegularExpression controls(QStringLiteral("[\\x{0000}-\\x{001F}\\x{0080}-\\x{009F}]"));
    static const QRegularExpression onlyDots(QStringLiteral("^\\.+$"));
    QString name = fileName;
    // Characters are removed, not replaced: "a/b:c.txt" becomes "abc.txt".
    name.remove(reserved);
    name.remove(controls);
    // Checked after the removals because they can create such a name: ".?." has become ".." by
    // now, which would mean the parent folder.
    if (onlyDots.match(name).hasMatch())
        return QString();
    return name;
}

QString joinInsideFolder(const QString &folder, const QString &fileName)
{
    const QString name = sanitizeFileName(fileName);
    if (name.isEmpty() || folder.isEmpty())
        return QString();
    const QString base = QDir::cleanPath(QDir(folder).absolutePath());
    const QString full = QDir::cleanPath(base + QLatin1Char('/') + name);
    if (!full.startsWith(base + QLatin1Char('/')))
        return QString();
    return full;
}

QByteArray file2ba(const QString &path)
{
    QFile file(path);
    // The empty array returned here looks the same as the content of an empty file; callers cannot
    // tell the two apart.
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

QString file2base64(const QString &path)
{
    return QString::fromLatin1(file2ba(path).toBase64());
}

QStringList file2strings(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QStringList();
    QTextStream stream(&file);
    // Without this QTextStream would decode with the codec of the system's locale.
    stream.setCodec("UTF-8");
    QStringList lines;
    // readLine drops the line ends, and a final line end adds no empty entry: "a\nb\n" gives two
    // lines.
    while (!stream.atEnd())
        lines.append(stream.readLine());
    return lines;
}

bool string2file(const QString &path, const QString &text)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        return false;
    QTextStream stream(&file);
    stream.setCodec("UTF-8");
    stream << text;
    // The text may still sit in the stream's buffer; file is declared before stream, so it is open
    // until the stream is done.
    stream.flush();
    return true;
}

bool ba2file(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        return false;
    file.write(bytes);
    return true;
}
