#include "iconsource.h"

#include "themeproxystyle.h"

#include <QUrl>

IconSource::IconSource(QObject *parent)
    : Singleton<IconSource>(parent)
{
    registerRelease(ServiceRegistry::IconSource);
}

void IconSource::put(int kind, const QString &path)
{
    QString file = path;
    // "qrc:/x.svg" names the resource ":/x.svg".
    if (path.startsWith(QLatin1String("qrc:"), Qt::CaseInsensitive))
        file = QLatin1Char(':') + QUrl(path).path();
    instance()->m_records.insert(kind, IconSourceRecord { path, file, QIcon(), false });
}

QString IconSource::path(int kind) const
{
    return m_records.value(kind).path;
}

QIcon IconSource::icon(int kind) const
{
    const auto it = m_records.constFind(kind);
    if (it == m_records.constEnd())
        return QIcon();
    if (!it->made) {
        // The scan lists and the kind choices show it in their rows: a grey glyph there follows the
        // theme as it does on a button.
        it->icon = ThemeProxyStyle::themedIcon(QIcon(it->file));
        it->made = true;
    }
    return it->icon;
}

void IconSource::registerDefaults()
{
    // Scan kinds: environment 1, full 2, stress test 4, before/after 5, meditation 6,
    // one finger 8, calibration 3.
    put(1, QStringLiteral(":/images/icons/environment.svg"));
    put(2, QStringLiteral(":/images/icons/aura.svg"));
    put(4, QStringLiteral(":/images/icons/fingers.svg"));
    put(5, QStringLiteral(":/images/icons/aura_double.svg"));
    put(6, QStringLiteral(":/images/icons/meditation.svg"));
    put(8, QStringLiteral(":/images/icons/one_finger.svg"));
    put(3, QStringLiteral(":/images/icons/calibration.svg"));
}
