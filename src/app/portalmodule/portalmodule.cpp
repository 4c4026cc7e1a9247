// The portal module: the freedesktop portal setting "org.freedesktop.appearance" / "color-scheme"
// (1 = prefer dark) over the session bus, and its SettingChanged signal.
#include "portalappearance.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QObject>

namespace {
const QString service = QStringLiteral("org.freedesktop.portal.Desktop");
const QString objectPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString settingsInterface = QStringLiteral("org.freedesktop.portal.Settings");
const QString appearanceGroup = QStringLiteral("org.freedesktop.appearance");
const QString colorSchemeKey = QStringLiteral("color-scheme");
// Start-up must not hang on a stuck bus; the portal answers in milliseconds when it runs.
constexpr int readTimeoutMs = 1000;

bool portalIsDarkScheme(const QVariant &value)
{
    QVariant inner = value;
    for (int depth = 0; depth < 4 && inner.userType() == qMetaTypeId<QDBusVariant>(); ++depth)
        inner = inner.value<QDBusVariant>().variant();
    bool ok = false;
    const uint scheme = inner.toUInt(&ok);
    return ok && scheme == 1;
}

bool readPortalDark(bool *dark)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return false;
    QDBusMessage call
        = QDBusMessage::createMethodCall(service, objectPath, settingsInterface, QStringLiteral("Read"));
    call << appearanceGroup << colorSchemeKey;
    const QDBusMessage reply = bus.call(call, QDBus::Block, readTimeoutMs);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return false;
    *dark = portalIsDarkScheme(reply.arguments().constFirst());
    return true;
}

} // namespace

// Receives the portal's SettingChanged signal for one receiver, as its child.
class PortalSettingWatcher : public QObject
{
    Q_OBJECT

public:
    PortalSettingWatcher(QObject *receiver, std::function<void(bool)> changed)
        : QObject(receiver)
        , m_changed(std::move(changed))
    {
    }

public slots:
    void onSettingChanged(const QString &group, const QString &key, const QDBusVariant &value)
    {
        if (group == appearanceGroup && key == colorSchemeKey && m_changed)
            m_changed(portalIsDarkScheme(value.variant()));
    }

private:
    std::function<void(bool)> m_changed;
};

namespace {

void watchPortal(QObject *receiver, std::function<void(bool)> changed)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    auto *watcher = new PortalSettingWatcher(receiver, std::move(changed));
    // QtDBus offers signal connections only through the normalised slot signature.
    bus.connect(service, objectPath, settingsInterface, QStringLiteral("SettingChanged"), watcher,
                SLOT(onSettingChanged(QString, QString, QDBusVariant)));
}

} // namespace

extern "C" __attribute__((visibility("default"))) const PortalAppearance *lumetraPortalAppearance()
{
    static const PortalAppearance table = [] {
        PortalAppearance t;
        t.readDark = &readPortalDark;
        t.watch = &watchPortal;
        t.isDarkScheme = &portalIsDarkScheme;
        return t;
    }();
    return &table;
}

#include "portalmodule.moc"
