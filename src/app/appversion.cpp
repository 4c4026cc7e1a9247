/*
 * Parses, prints and compares four-part versions; the comparison operators in the header all rest
 * on compare().
 */
#include "appversion.h"

#include <QStringList>

AppVersion::AppVersion(int major, int minor, int build, int revision)
    : m_parts { major, minor, build, revision }
{
}

bool AppVersion::parse(const QString &text)
{
    const QStringList parts = text.trimmed().split(QLatin1Char('.'));
    for (int i = 0; i < 4; ++i) {
        if (i >= parts.size()) {
            // i is at least 1 here, because split() returns at least one part, even for empty
            // text. "6.1" becomes 6.1.0.0.
            for (int j = i; j < 4; ++j)
                m_parts[j] = 0;
            return true;
        }
        bool ok = false;
        const int value = parts.at(i).toInt(&ok, 10);
        if (!ok)
            return false;
        m_parts[i] = value;
    }
    return true;
}

QString AppVersion::toString() const
{
    return QStringLiteral("%1.%2.%3.%4").arg(m_parts[0]).arg(m_parts[1]).arg(m_parts[2]).arg(m_parts[3]);
}

int AppVersion::compare(const AppVersion &a, const AppVersion &b)
{
    for (int i = 0; i < 4; ++i) {
        if (a.m_parts[i] != b.m_parts[i])
            return a.m_parts[i] < b.m_parts[i] ? -1 : 1;
    }
    return 0;
}

QDebug operator<<(QDebug debug, const AppVersion &version)
{
    QDebugStateSaver saver(debug);
    debug.nospace() << "AppVersion(" << version.toString() << ')';
    return debug;
}
