#pragma once

// Stateless helpers shared by every subsystem: hashing, HTML escaping, time and energy texts,
// axis rounding, folder listing and cleaning, whole-file reads and writes.
// None of them throws or reports through a dialog or the log: failures give an empty or
// neutral result (empty text, empty list, 0, false). All are reentrant.

#include <QByteArray>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QList>
#include <QString>
#include <QStringList>

// Waiting with the calling thread's events. Both process the events of whichever thread calls
// them (the GUI thread or a worker with an event dispatcher), so the caller's own slots may be
// re-entered meanwhile. waitTime spins: it returns once ms have elapsed by a QElapsedTimer and
// keeps one processor busy until then, for short waits only; a polling loop calls
// processEventsAndSleep instead, which processes the pending events, sleeps 1 ms and yields.
void waitTime(int ms);
void processEventsAndSleep();

// Hashing and platform
QString md5(const QString &text);
quint8 computeXorChecksum(const void *data, unsigned count);
QString getOSName();
int defaultDpi(bool vertical);

// Texts
QString htmlSpecialChars(const QString &text, bool layout = false);
QString toPlainText(const QString &html, int maxLength = 0);
QString cutHtmlBody(const QString &html, int maxLength = 0);
bool isEmail(const QString &text);
QString secondsToTimeString(quint64 seconds, bool withSeconds = false);
QString formatExpTimes(qint64 startTime, quint64 duration, bool withSeconds = false);
QString getLocalTimeZoneOffset();
QString getMonthName(int month);
QString createEnergySuffix(bool richText);
// A translated text with the energy unit's scale ("×10ˉ²", "×10<sup>-2</sup>", with or without
// parentheses, or the bare "10<sup>-2</sup>") kept as one left-to-right run in right-to-left text.
QString isolateEnergyScale(const QString &text);
QString createEnergyText(double energy, bool asInteger, bool richText);
QString ini2xmlstring(const QString &path, int indent);

// Numbers
int calcPrecission(double value, unsigned decimals);
int findn(int value);
double normalizeValue(double value, bool roundUp, double threshold);
int getEnergyGroup(double energy);
int getYinYangMeridianGroup(double value);

// Files and folders
qint64 fileSize(const QString &path);
QString fileExtension(const QString &path);
QString findSuitableFileName(const QString &folder, const QString &baseName, const QString &extension,
                             bool numberOnly = false);
QList<QFileInfo> listDirectory(const QString &folder, const QString &pattern, const QString &exclude,
                               QDir::SortFlags sort = QDir::NoSort);
void clearDirectory(const QString &folder, const QString &pattern, const QString &exclude,
                    const QDateTime &limit = QDateTime());
void clearDirectoryMaxSize(const QString &folder, qint64 maxSize, const QString &pattern,
                           const QString &exclude);
// The same over several folders at once: their files count together, the oldest of any goes first.
void clearDirectoriesMaxSize(const QStringList &folders, qint64 maxSize, const QString &pattern,
                             const QString &exclude);
bool copyDirectory(const QString &source, const QString &destination, bool overwrite);
QString sanitizeFileName(const QString &fileName);
// The cleaned path of the sanitized name inside the folder, or empty when nothing usable is left
// or the result would leave the folder.
QString joinInsideFolder(const QString &folder, const QString &fileName);
QByteArray file2ba(const QString &path);
QString file2base64(const QString &path);
QStringList file2strings(const QString &path);
bool string2file(const QString &path, const QString &text);
bool ba2file(const QString &path, const QByteArray &bytes);
