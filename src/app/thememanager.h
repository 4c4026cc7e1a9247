#pragma once

// Applies the light or dark theme (palette + style sheet from a theme folder of the resources)
// to the whole application, by the user's choice or following the desktop appearance.
// GUI thread only. Custom-painted widgets read dark() each time they paint; everything else
// connects to `changed`, which is emitted whenever the applied theme actually switches.
//
// The appearance detector is a child of the manager: the desktop portal one by default,
// replaceable through setDetector() (tests use FakeThemeChangeDetector) before init().

#include "singleton.h"

#include <QMap>
#include <QPalette>
#include <QPointer>

class QSettings;
class QWidget;
#include "themechangedetector.h"
#include "themeproxystyle.h"

class ThemeManager : public Singleton<ThemeManager>
{
    Q_OBJECT

public:
    explicit ThemeManager(QObject *parent = nullptr);
    ~ThemeManager() override;

    void init(const QString &root = QStringLiteral(":/theme"), const QString &light = QStringLiteral("light"),
              const QString &dark = QStringLiteral("dark"));

    // Takes ownership; the previous detector is deleted.
    void setDetector(ThemeChangeDetector *detector);
    ThemeChangeDetector *detector() const { return m_detector; }

    void setTheme(bool dark);
    bool dark() const { return m_dark; }
    // The application style made by init(); null before it or without a QApplication.
    ThemeProxyStyle *style() const { return m_style; }
    bool autoTheme() const { return m_auto; }
    void setAutoTheme(bool on);
    void setDarkTheme(bool dark);

    void loadPalette(QPalette &palette, const QString &name);
    // The palette of the light or the dark theme as the theme's files give it (read once).
    QPalette themePalette(bool dark);
    // The colours a widget paints with in the light (dark false) or the dark colours: its own
    // palette when that theme is the one applied, or no theme was applied; else the palette of the
    // theme asked for. Pictures and printouts ask for the light colours whatever the screen shows.
    static QPalette paletteFor(const QWidget *widget, bool dark);
    static QPalette copyPalette(const QPalette &source);
    static void loadPaletteRoles(QSettings &settings, const QString &group, QPalette &palette,
                                 QPalette::ColorGroup colorGroup);
    static const QMap<QPalette::ColorRole, QString> &rolesMappings();

public slots:
    void themeChanged(bool dark);

signals:
    void changed(bool dark);

private:
    QString themeFolder(const QString &name) const;

    QString m_root = QStringLiteral(":/theme");
    QString m_lightName = QStringLiteral("light");
    QString m_darkName = QStringLiteral("dark");
    QPointer<ThemeChangeDetector> m_detector;
    QPointer<ThemeProxyStyle> m_style;
    bool m_auto = true;
    bool m_dark = false;
    bool m_applied = false;
    QPalette m_palettes[2];
    bool m_paletteLoaded[2] = { false, false };
};
