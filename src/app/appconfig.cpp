/*
 * Keeps settings in a QSettings INI store and converts between stored and typed values. The typed
 * getters read through value() and the typed setters write through setValue(), which both check
 * that a store is loaded; pictures, JSON and lists pass through text on the way. Changes reach the
 * disk by QSettings' deferred save, which the event filter can hold back, or by sync().
 */
#include "appconfig.h"

#include "debuglogger.h"
#include "jsonguard.h"
#include "picturestrings.h"

#include <QBuffer>
#include <QEvent>
#include <QJsonDocument>

AppConfig::AppConfig(QObject *parent)
    : Singleton<AppConfig>(parent)
{
    registerRelease(ServiceRegistry::AppConfig);
}

AppConfig::~AppConfig()
{
    // An explicit sync() yields a status that can be logged; the QSettings destructor would write
    // without reporting a failure.
    if (m_settings && !sync())
        DebugLogger::instance()->write(QStringLiteral("Settings could not be written: %1").arg(fileName()));
}

void AppConfig::load(const QString &path)
{
    // A repeated load() first writes what is pending for the old file, as its store is replaced
    // below.
    if (m_settings)
        m_settings->sync();
    m_settings = std::make_unique<QSettings>(path, QSettings::IniFormat);
    m_settings->setIniCodec("UTF-8");
    m_settings->setAtomicSyncRequired(true);
    m_settings->installEventFilter(this);
}

void AppConfig::holdWrites(bool hold)
{
    if (hold == m_writesHeld)
        return;
    m_writesHeld = hold;
    // Writes only when a save was held back. If the hold ends before the deferred save is
    // delivered, the flag is still false and that event does the writing itself.
    if (!hold && m_writeWaiting) {
        m_writeWaiting = false;
        if (!sync())
            DebugLogger::instance()->write(
                QStringLiteral("Settings could not be written: %1").arg(fileName()));
    }
}

bool AppConfig::eventFilter(QObject *watched, QEvent *event)
{
    // QSettings' deferred save arrives as an update request to itself.
    if (m_writesHeld && watched == m_settings.get() && event->type() == QEvent::UpdateRequest) {
        // The swallowed event does not come again, so this flag alone remembers that a save is due
        // on release.
        m_writeWaiting = true;
        return true;
    }
    return Singleton<AppConfig>::eventFilter(watched, event);
}

QString AppConfig::fileName() const
{
    return m_settings ? m_settings->fileName() : QString();
}

bool AppConfig::sync()
{
    if (!m_settings)
        return false;
    m_settings->sync();
    return m_settings->status() == QSettings::NoError;
}

QVariant AppConfig::value(const QString &key, const QVariant &defaultValue) const
{
    // Without a store the default is ignored too: intValue(key, 5) gives 0 before load().
    return m_settings ? m_settings->value(key, defaultValue) : QVariant();
}

QString AppConfig::stringValue(const QString &key, const QString &defaultValue) const
{
    return value(key, defaultValue).toString();
}

bool AppConfig::boolValue(const QString &key, bool defaultValue) const
{
    return value(key, defaultValue).toBool();
}

int AppConfig::intValue(const QString &key, int defaultValue) const
{
    // The default replaces a missing key, not a bad value: with "abc" stored, intValue(key, 5)
    // returns 0.
    return value(key, defaultValue).toInt();
}

qlonglong AppConfig::int64Value(const QString &key, qlonglong defaultValue) const
{
    return value(key, defaultValue).toLongLong();
}

uint AppConfig::unsignedIntValue(const QString &key, int defaultValue) const
{
    return value(key, defaultValue).toUInt();
}

double AppConfig::doubleValue(const QString &key, double defaultValue) const
{
    return value(key, defaultValue).toDouble();
}

QColor AppConfig::colorValue(const QString &key, const QColor &defaultcolor) const
{
    // A stored colour comes back unchanged; a text that names no colour converts to an invalid
    // colour, never to the default.
    return value(key, defaultcolor).value<QColor>();
}

QPoint AppConfig::pointValue(const QString &key, const QPoint &defaultpoint) const
{
    return value(key, defaultpoint).toPoint();
}

QPixmap AppConfig::pixmapValue(const QString &key, const QPixmap &defaultPixmap) const
{
    if (!contains(key))
        return defaultPixmap;
    return loadPixmapFromString(stringValue(key));
}

QImage AppConfig::imageValue(const QString &key, const QImage &defaultImage) const
{
    if (!contains(key))
        return defaultImage;
    return loadImageFromString(stringValue(key));
}

QJsonObject AppConfig::jsonValue(const QString &key, const QJsonObject &defaultJSON) const
{
    if (!contains(key))
        return defaultJSON;
    const QString text = stringValue(key);
    // An empty text counts as not set here, unlike in the picture getters, which decode whatever a
    // present key holds.
    if (text.isEmpty())
        return defaultJSON;
    // A settings file is edited by hand and copied between machines: an object that repeats a
    // key is refused (Qt's parser would leak the earlier value) like any damaged value.
    return JsonGuard::parse(QByteArray::fromBase64(text.toLatin1())).object();
}

void AppConfig::setValue(const QString &key, const QVariant &value)
{
    if (m_settings)
        m_settings->setValue(key, value);
}

void AppConfig::setPixmap(const QString &key, const QPixmap &pix, const char *format, int quality)
{
    setValue(key, savePixmapToString(pix, format, quality));
}

void AppConfig::setImage(const QString &key, const QImage &image, const char *format, int quality)
{
    setValue(key, saveImageToString(image, format, quality));
}

void AppConfig::setJson(const QString &key, const QJsonObject &value)
{
    // Base64 is plain ASCII, so the toLatin1() in jsonValue() loses nothing, whatever characters
    // the object holds.
    setValue(key, QJsonDocument(value).toJson(QJsonDocument::Indented).toBase64());
}

void AppConfig::remove(const QString &key)
{
    if (m_settings)
        m_settings->remove(key);
}

bool AppConfig::contains(const QString &key) const
{
    return m_settings && m_settings->contains(key);
}

QStringList AppConfig::childKeys() const
{
    return m_settings ? m_settings->childKeys() : QStringList();
}

void AppConfig::beginGroup(const QString &prefix)
{
    // The prefix applies to every later read, write, contains() and childKeys() until endGroup(),
    // so each call needs its matching endGroup().
    if (m_settings)
        m_settings->beginGroup(prefix);
}

void AppConfig::endGroup()
{
    if (m_settings)
        m_settings->endGroup();
}

QByteArray AppConfig::listBytes(const QString &key) const
{
    // A missing key gives no bytes. Reading the count from them fails and leaves it 0, so the list
    // getters return an empty list.
    return QByteArray::fromBase64(stringValue(key, QString()).toLatin1());
}

void AppConfig::setListBytes(const QString &key, const QByteArray &bytes)
{
    setValue(key, bytes.toBase64());
}
