#pragma once

// A four-part program version (major.minor.build.revision) as the update list and the driver fix
// use it. A default version is 1.0.0.0; versions compare part by part from major to revision.

#include <QDebug>
#include <QString>

class AppVersion
{
public:
    AppVersion() = default;
    AppVersion(int major, int minor, int build, int revision);

    // Reads the dotted form: missing trailing parts become 0, parts beyond the fourth are
    // ignored, a part that is not a decimal number fails (the parts read before it stay set).
    bool parse(const QString &text);
    QString toString() const;

    // 0 major, 1 minor, 2 build, 3 revision.
    int part(int index) const { return index >= 0 && index < 4 ? m_parts[index] : 0; }

    friend bool operator==(const AppVersion &a, const AppVersion &b) { return compare(a, b) == 0; }
    friend bool operator!=(const AppVersion &a, const AppVersion &b) { return compare(a, b) != 0; }
    friend bool operator<(const AppVersion &a, const AppVersion &b) { return compare(a, b) < 0; }
    friend bool operator>(const AppVersion &a, const AppVersion &b) { return compare(a, b) > 0; }
    friend bool operator<=(const AppVersion &a, const AppVersion &b) { return compare(a, b) <= 0; }
    friend bool operator>=(const AppVersion &a, const AppVersion &b) { return compare(a, b) >= 0; }

private:
    static int compare(const AppVersion &a, const AppVersion &b);

    int m_parts[4] = { 1, 0, 0, 0 };
};

QDebug operator<<(QDebug debug, const AppVersion &version);
