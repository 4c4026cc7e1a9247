#pragma once

// The few application services the device layer needs: the program log (with the buffering that
// folds repeated device searches into one entry), diagnostic pictures and the settings file.
// Everything goes through this one seam so that the device code stays independent of how the
// application wires its logger and settings; the application installs its own hooks at start.
// All functions are thread-safe.

#include <QImage>
#include <QString>
#include <QVariant>
#include <functional>

class QSettings;

class DeviceServices
{
public:
    using LogSink = std::function<void(const QString &)>;
    // Called with true where a stretch of entries to be kept as one begins, false where it ends.
    using BufferingSink = std::function<void(bool begin)>;
    using ImageSink = std::function<void(const QImage &, const QString &)>;

    static void log(const QString &text);
    // Lines written between these two calls become one entry: the program log's own buffering
    // where one is installed (lines of other threads meanwhile join it), else those written on
    // this thread.
    static void beginBuffering();
    static void endBuffering();
    static void writeImage(const QImage &image, const QString &name);

    static QVariant value(const QString &key, const QVariant &defaultValue);
    static void setValue(const QString &key, const QVariant &value);
    static int intValue(const QString &key, int defaultValue) { return value(key, defaultValue).toInt(); }
    // Runs fn on the settings file under the seam's lock, for objects that read or write a whole
    // group at once. fn must not call back into DeviceServices.
    static void withSettings(const std::function<void(QSettings &)> &fn);

    // Hooks: a null hook restores the built-in behaviour (Qt message log, no pictures, an INI file
    // in the per-user configuration folder).
    static void setLogSink(LogSink sink);
    static void setBufferingSink(BufferingSink sink);
    static void setImageSink(ImageSink sink);
    static void setSettingsFile(const QString &path);
    static QString settingsFile();

    // Keeps only [A-Za-z0-9_-] so that outside texts (chip ids) never create settings groups.
    static QString keySafe(const QString &text);

    static void createGrayscalePalette(QImage &image);
};
