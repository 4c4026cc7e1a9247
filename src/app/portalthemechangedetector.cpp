#include "portalthemechangedetector.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QFileInfo>

namespace {
const QString service = QStringLiteral("org.freedesktop.portal.Desktop");
const QString objectPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString settingsInterface = QStringLiteral("org.freedesktop.portal.Settings");
const QString appearanceGroup = QStringLiteral("org.freedesktop.appearance");
const QString colorSchemeKey = QStringLiteral("color-scheme");
// Start-up must not hang on a stuck bus; the portal answers in milliseconds when it runs.
constexpr int readTimeoutMs = 1000;

// A session bus is there when its address is given or its socket lies in the runtime folder.
// Without one, asking for it would only start a helper bus of its own, which no portal serves.
bool sessionBusExists()
{
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        return true;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return !runtime.isEmpty() && QFileInfo::exists(runtime + QStringLiteral("/bus"));
}
} // namespace

PortalThemeChangeDetector::PortalThemeChangeDetector(QObject *parent)
    : ThemeChangeDetector(parent)
{
    if (!sessionBusExists())
        return;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    QDBusMessage call
        = QDBusMessage::createMethodCall(service, objectPath, settingsInterface, QStringLiteral("Read"));
    call << appearanceGroup << colorSchemeKey;
    const QDBusMessage reply = bus.call(call, QDBus::Block, readTimeoutMs);
    if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty())
        m_dark = isDarkScheme(reply.arguments().constFirst());
    // QtDBus offers signal connections only through the normalised slot signature.
    bus.connect(service, objectPath, settingsInterface, QStringLiteral("SettingChanged"), this,
                SLOT(onSettingChanged(QString, QString, QDBusVariant)));
}

bool PortalThemeChangeDetector::isDarkScheme(const QVariant &value)
{
    QVariant inner = value;
    for (int depth = 0; depth < 4 && inner.userType() == qMetaTypeId<QDBusVariant>(); ++depth)
        inner = inner.value<QDBusVariant>().variant();
    bool ok = false;
    const uint scheme = inner.toUInt(&ok);
    return ok && scheme == 1;
}

void PortalThemeChangeDetector::onSettingChanged(const QString &group, const QString &key,
                                                 const QDBusVariant &value)
{
    if (group != appearanceGroup || key != colorSchemeKey)
        return;
    const bool dark = isDarkScheme(value.variant());
    if (dark == m_dark)
        return;
    m_dark = dark;
    emit changed(dark);
}
