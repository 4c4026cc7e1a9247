#pragma once

// The program's look for a fit check: its translation, reading direction, the measuring font and
// the theme, set for as long as the object lives.

#include "fakethemechangedetector.h"
#include "programlanguage.h"
#include "thememanager.h"
#include "translatedtables.h"
#include "utilsgui.h"

#include <QApplication>
#include <QFont>
#include <QGuiApplication>
#include <QPalette>
#include <QString>

#include <optional>

namespace SmallScreen {

// The look a fit check sees the program in, for as long as the object lives, as loading the
// language leaves it: the program's translation into `language` and the tables made from it, the
// reading direction the translation names, the DejaVu font the checks measure with and the light or
// dark theme (with a stand-in for the desktop's appearance that says the same, so it never turns the
// theme). The translation, the tables and the application's font, style sheet, palette and
// direction come back after.
class ProgramLook
{
public:
    ProgramLook(const QString &language, bool dark)
        : m_language(std::in_place, language)
        , m_font(QApplication::font())
        , m_sheet(qApp->styleSheet())
        , m_palette(QApplication::palette())
    {
        TranslatedTables::rebuild();
        setRTL(nullptr);
        QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
        ThemeManager *theme = ThemeManager::instance();
        theme->setDetector(new FakeThemeChangeDetector(dark));
        theme->init();
        theme->setAutoTheme(false);
        theme->setDarkTheme(dark);
    }
    ~ProgramLook()
    {
        m_language.reset();
        TranslatedTables::rebuild();
        ThemeManager::instance()->setDarkTheme(false);
        qApp->setStyleSheet(m_sheet);
        QApplication::setPalette(m_palette);
        QApplication::setFont(m_font);
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    }
    ProgramLook(const ProgramLook &) = delete;
    ProgramLook &operator=(const ProgramLook &) = delete;

    bool isLoaded() const { return m_language->isLoaded(); }

private:
    std::optional<ProgramLanguage> m_language;
    QFont m_font;
    QString m_sheet;
    QPalette m_palette;
};

} // namespace SmallScreen
