#pragma once

// The program's look for a fit check: its translation, reading direction, the measuring font and
// the theme, set for as long as the object lives.

#include "programlanguage.h"
#include "thememanager.h"

#include <QApplication>
#include <QFont>
#include <QGuiApplication>
#include <QPalette>
#include <QString>

namespace SmallScreen {

// The look a fit check sees the program in, for as long as the object lives: the program's
// translation into `language`, its reading direction, the DejaVu font the checks measure with and
// the light or dark theme. The application's font, style sheet, palette and direction come back
// after.
class ProgramLook
{
public:
    ProgramLook(const QString &language, bool dark)
        : m_language(language)
        , m_font(QApplication::font())
        , m_sheet(qApp->styleSheet())
        , m_palette(QApplication::palette())
    {
        if (language == QLatin1String("ar"))
            QGuiApplication::setLayoutDirection(Qt::RightToLeft);
        QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
        ThemeManager::instance()->init();
        ThemeManager::instance()->setAutoTheme(false);
        ThemeManager::instance()->setDarkTheme(dark);
    }
    ~ProgramLook()
    {
        ThemeManager::instance()->setDarkTheme(false);
        qApp->setStyleSheet(m_sheet);
        QApplication::setPalette(m_palette);
        QApplication::setFont(m_font);
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    }
    ProgramLook(const ProgramLook &) = delete;
    ProgramLook &operator=(const ProgramLook &) = delete;

    bool isLoaded() const { return m_language.isLoaded(); }

private:
    ProgramLanguage m_language;
    QFont m_font;
    QString m_sheet;
    QPalette m_palette;
};

} // namespace SmallScreen
