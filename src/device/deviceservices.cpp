/*
 * Routes log text, pictures and settings through one shared record guarded by one mutex. Log lines
 * go straight out, or are gathered per thread until the outermost endBuffering() joins them,
 * unless an installed buffering hook takes that over. Log, picture and buffering hooks are copied
 * under the lock and called after its release, whereas withSettings() runs its callback with the
 * lock held. The settings file is opened at first use and stays open until another path is set.
 */
#include "deviceservices.h"

#include "programsettings.h"

#include <QDebug>
#include <QMutex>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>
#include <memory>

namespace {

struct Services
{
    QMutex mutex;
    DeviceServices::LogSink logSink;
    DeviceServices::ImageSink imageSink;
    DeviceServices::BufferingSink bufferingSink;
    QString settingsPath;
    std::unique_ptr<QSettings> settings;
};

Services &services()
{
    // Built at the first call, so it is ready even for code that runs during static
    // initialisation.
    static Services s;
    return s;
}

DeviceServices::BufferingSink installedBufferingSink()
{
    QMutexLocker lock(&services().mutex);
    return services().bufferingSink;
}

// Depth and lines belong to each thread, so they need no lock and threads cannot mix their lines.
thread_local int t_bufferDepth = 0;
thread_local QStringList t_buffer;

void emitEntry(const QString &text)
{
    // The mutex is not recursive: a sink that read a setting would deadlock if it were called
    // under the lock.
    DeviceServices::LogSink sink;
    {
        QMutexLocker lock(&services().mutex);
        sink = services().logSink;
    }
    if (sink)
        sink(text);
    else
        qInfo().noquote() << text;
}

// The caller must hold the mutex, and must not keep the reference past it, as setSettingsFile()
// destroys the object.
QSettings &settingsLocked()
{
    Services &s = services();
    if (!s.settings) {
        if (s.settingsPath.isEmpty())
            s.settingsPath = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation)
                + QStringLiteral("/config.ini");
        s.settings = std::make_unique<QSettings>(s.settingsPath, QSettings::IniFormat);
    }
    return *s.settings;
}

// The helpers below the device layer (the ellipse placement settings) use the same file, from
// the start of any program that has the device layer.
[[maybe_unused]] const bool g_deviceSettingsShared = [] {
    ProgramSettings::setAccess(&DeviceServices::withSettings);
    return true;
}();

} // namespace

void DeviceServices::log(const QString &text)
{
    if (t_bufferDepth > 0) {
        t_buffer.append(text);
        return;
    }
    emitEntry(text);
}

void DeviceServices::beginBuffering()
{
    if (const BufferingSink sink = installedBufferingSink()) {
        sink(true);
        return;
    }
    ++t_bufferDepth;
}

void DeviceServices::endBuffering()
{
    if (const BufferingSink sink = installedBufferingSink()) {
        sink(false);
        return;
    }
    // An end without a beginning is ignored, so the depth cannot fall below zero.
    if (t_bufferDepth == 0)
        return;
    // Only the outermost end writes: begin, begin, "a", end (2 to 1), "b", end (1 to 0) gives one
    // entry with a and b on separate lines.
    if (--t_bufferDepth > 0)
        return;
    const QString text = t_buffer.join(QLatin1Char('\n'));
    // Emptied before the entry goes out, so a sink that itself logs or buffers finds no old lines.
    t_buffer.clear();
    if (!text.isEmpty())
        emitEntry(text);
}

void DeviceServices::writeImage(const QImage &image, const QString &name)
{
    ImageSink sink;
    {
        QMutexLocker lock(&services().mutex);
        sink = services().imageSink;
    }
    if (sink)
        sink(image, name);
}

QVariant DeviceServices::value(const QString &key, const QVariant &defaultValue)
{
    QMutexLocker lock(&services().mutex);
    return settingsLocked().value(key, defaultValue);
}

void DeviceServices::setValue(const QString &key, const QVariant &value)
{
    QMutexLocker lock(&services().mutex);
    settingsLocked().setValue(key, value);
}

void DeviceServices::withSettings(const std::function<void(QSettings &)> &fn)
{
    QMutexLocker lock(&services().mutex);
    fn(settingsLocked());
}

void DeviceServices::setLogSink(LogSink sink)
{
    QMutexLocker lock(&services().mutex);
    services().logSink = std::move(sink);
}

void DeviceServices::setBufferingSink(BufferingSink sink)
{
    QMutexLocker lock(&services().mutex);
    services().bufferingSink = std::move(sink);
}

void DeviceServices::setImageSink(ImageSink sink)
{
    QMutexLocker lock(&services().mutex);
    services().imageSink = std::move(sink);
}

void DeviceServices::setSettingsFile(const QString &path)
{
    QMutexLocker lock(&services().mutex);
    // Pending changes reach the old file first. After the reset the next access opens the new
    // path, or the default one if the path is empty.
    if (services().settings)
        services().settings->sync();
    services().settings.reset();
    services().settingsPath = path;
}

QString DeviceServices::settingsFile()
{
    QMutexLocker lock(&services().mutex);
    return settingsLocked().fileName();
}

QString DeviceServices::keySafe(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        // Other characters are dropped, not replaced: "AB/1 2" becomes "AB12". The slash matters
        // most, as QSettings takes it for a group separator.
        const ushort u = c.unicode();
        if ((u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') || u == '_'
            || u == '-')
            out.append(c);
    }
    return out;
}

void DeviceServices::createGrayscalePalette(QImage &image)
{
    // One entry for each 8-bit pixel value, mapping it to the equal grey: index 200 becomes (200,
    // 200, 200).
    QVector<QRgb> table(256);
    for (int i = 0; i < 256; ++i)
        table[i] = qRgb(i, i, i);
    image.setColorTable(table);
}
