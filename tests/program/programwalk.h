#pragma once

// Steps of a walk over the program's windows on the smallest screen (screenwalk.h) that more than
// one test program takes: the language rows and how a run picks some of them, showing a window
// as a window manager would, and opening what a click opens over a window (choice lists, menus,
// a date picker's grid, a tool bar's menu of what it has no room for).
//
// A test function starts with WALK_IN_LANGUAGE (which makes `walk` and sets the row's language
// and theme) and ends with COMPARE_NO_FAULTS(walk), which reads the including file's own list
// `openFaults` of faults seen and not yet mended (ProgramWalk::OpenFault entries).

#include "multicolumnpopup.h"
#include "multicolumnpopupbutton.h"
#include "programlook.h"
#include "screenwalk.h"
#include "smallscreen.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QMap>
#include <QMenu>
#include <QPointer>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStringList>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

#include <cstdio>
#include <cstring>

namespace ProgramWalk {

// English, the language of the program's own texts, and each translation the program carries.
inline QStringList allLanguages()
{
    return { QStringLiteral("en"), QStringLiteral("ar"), QStringLiteral("bs"), QStringLiteral("cn"),
             QStringLiteral("cs"), QStringLiteral("de"), QStringLiteral("el"), QStringLiteral("es"),
             QStringLiteral("fr"), QStringLiteral("hu"), QStringLiteral("it"), QStringLiteral("jp"),
             QStringLiteral("ko"), QStringLiteral("nl"), QStringLiteral("pt"), QStringLiteral("ro"),
             QStringLiteral("ru"), QStringLiteral("se"), QStringLiteral("sl"), QStringLiteral("sr"),
             QStringLiteral("tw") };
}

// The translations compiled into the program's resources, by their codes, and English: what
// allLanguages() must name, so that a translation added later is walked too.
inline QStringList carriedLanguages()
{
    QStringList codes { QStringLiteral("en") };
    const QStringList files = QDir(QStringLiteral(":/lang")).entryList({ QStringLiteral("lumetra_*.qm") });
    for (const QString &file : files)
        codes << file.mid(8, file.size() - 8 - 3);
    return codes;
}

// The languages a run walks: those named by the option "-languages de,ru,ar" (taken out of the
// arguments before QtTest reads them), or every one. A CTest entry of a group of languages runs
// the program with that option, so that the groups run side by side. Sets `error` for an unknown
// code or an empty list.
inline QStringList languagesFromArguments(int &argc, char **argv, QString *error)
{
    QStringList chosen = allLanguages();
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "-languages") != 0)
            continue;
        if (i + 1 >= argc) {
            *error = QStringLiteral("-languages needs a list of language codes");
            return {};
        }
        chosen = QString::fromLocal8Bit(argv[i + 1]).split(QLatin1Char(','), Qt::SkipEmptyParts);
        for (const QString &code : qAsConst(chosen))
            if (!allLanguages().contains(code))
                *error = QStringLiteral("unknown language \"%1\" (known: %2)")
                             .arg(code, allLanguages().join(QLatin1Char(',')));
        if (chosen.isEmpty())
            *error = QStringLiteral("-languages names no language");
        for (int j = i; j + 2 < argc; ++j)
            argv[j] = argv[j + 2];
        argc -= 2;
        break;
    }
    return chosen;
}

// Columns "language" and "dark": a light row for each of `languages` (named by its code), and
// with `darkToo` a dark one for German, Russian and Arabic among them (the longest words, another
// script, right to left), named "de dark".
inline void addLanguageRows(const QStringList &languages, bool darkToo)
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("dark");
    for (const QString &language : languages)
        QTest::newRow(qPrintable(language)) << language << false;
    if (!darkToo)
        return;
    for (const QString &language : languages)
        if (language == QLatin1String("de") || language == QLatin1String("ru")
            || language == QLatin1String("ar"))
            QTest::newRow(qPrintable(language + QStringLiteral(" dark"))) << language << true;
}

// A fault seen and not yet mended, with what is wrong: a row whose every fault is one of the
// including file's list is an expected failure, told as such in the output; any other fault fails
// it, and a row without faults passes, so an entry goes once its fault is mended.
struct OpenFault
{
    const char *seen;
    const char *why;
};

// The reason that makes a row an expected failure (every fault of the walk is an open one), or an
// empty text.
template<class OpenFaults> QByteArray openFaultsOnly(const OpenFaults &open, const QStringList &faults)
{
    if (faults.isEmpty())
        return {};
    QStringList why;
    for (const QString &fault : faults) {
        const OpenFault *known = nullptr;
        for (const OpenFault &entry : open)
            if (fault.contains(QLatin1String(entry.seen)))
                known = &entry;
        if (!known)
            return {};
        if (!why.contains(QLatin1String(known->why)))
            why << QLatin1String(known->why);
    }
    return why.join(QStringLiteral("; ")).toUtf8();
}

// Shown at the size it takes by itself.
inline bool showItself(QWidget *window)
{
    window->show();
    return QTest::qWaitForWindowExposed(window);
}

// Shown at its own size, made to fit the screen as a window manager does, and walked.
inline void walkItself(QWidget *window, SmallScreen::ScreenWalk &walk, const QString &name)
{
    if (!showItself(window))
        return walk.addFault(name, QStringLiteral("not shown"));
    walk.fitToScreen(window, name);
    walk.walk(window, name);
}

// Whether a window that opens over the others (a list, a menu, a grid) fits the screen.
inline void checkPopupSize(QWidget *popup, SmallScreen::ScreenWalk &walk, const QString &name)
{
    const int height = SmallScreen::Height - SmallScreen::Panel;
    if (popup->width() > SmallScreen::Width || popup->height() > height)
        walk.addFault(name,
                      QStringLiteral("opens %1 x %2, larger than the screen's %3 x %4")
                          .arg(popup->width())
                          .arg(popup->height())
                          .arg(SmallScreen::Width)
                          .arg(height));
}

// The list of each choice box of the window, opened as a click opens it: it fits the screen and
// shows its entries whole.
inline void walkChoiceLists(QWidget *window, SmallScreen::ScreenWalk &walk, const QString &name)
{
    for (QComboBox *combo : window->findChildren<QComboBox *>()) {
        if (!combo->isVisibleTo(window) || !combo->isEnabled() || combo->count() == 0)
            continue;
        const QString list
            = QStringLiteral("%1 > list of %2").arg(name, SmallScreen::ScreenWalk::describe(combo));
        combo->showPopup();
        QWidget *popup = combo->view()->window();
        if (!QTest::qWaitFor([popup] { return popup->isVisible(); }, 5000)) {
            walk.addFault(list, QStringLiteral("does not open"));
            continue;
        }
        checkPopupSize(popup, walk, list);
        walk.check(popup, list);
        combo->hidePopup();
    }
}

// A date picker's grid opened by a click: inside the screen, every cell's text whole, and its
// cells filled in the reading direction.
inline void walkPickerGrid(MultiColumnPopupButton *picker, SmallScreen::ScreenWalk &walk, const QString &name)
{
    if (!picker->isVisible())
        return;
    QTest::mouseClick(picker, Qt::LeftButton);
    MultiColumnPopup *grid = picker->popup();
    if (!QTest::qWaitFor([grid] { return grid->isVisible(); }, 5000))
        return walk.addFault(name, QStringLiteral("the grid does not open"));
    const auto closeGrid = qScopeGuard([grid] { grid->close(); });
    walk.check(grid, name);
    checkPopupSize(grid, walk, name);
    const QFontMetrics metrics(grid->font());
    const QVector<MultiColumnPopupItem> items = grid->items();
    for (const MultiColumnPopupItem &item : items) {
        const int needed = metrics.horizontalAdvance(item.text);
        if (item.rect.width() < needed || !grid->rect().contains(item.rect))
            walk.addFault(
                name,
                QStringLiteral("cell \"%1\" at %2,%3 %4 wide in a grid of %5 x %6, its text needs %7")
                    .arg(item.text)
                    .arg(item.rect.x())
                    .arg(item.rect.y())
                    .arg(item.rect.width())
                    .arg(grid->width())
                    .arg(grid->height())
                    .arg(needed));
    }
    if (items.size() > 1 && items.at(0).rect.y() == items.at(1).rect.y()) {
        const bool leftFirst = items.at(0).rect.x() < items.at(1).rect.x();
        if (leftFirst == grid->isRightToLeft())
            walk.addFault(
                name,
                QStringLiteral("the cells run %1, against the reading way")
                    .arg(leftFirst ? QStringLiteral("left to right") : QStringLiteral("right to left")));
    }
}

// A menu as it opens: inside the screen, each entry whole and told apart from the others by its
// words or, where two share them (the zooms of two axes), by its icon.
inline void checkMenu(QMenu *menu, SmallScreen::ScreenWalk &walk, const QString &name)
{
    walk.check(menu, name);
    checkPopupSize(menu, walk, name);
    const int iconSize = menu->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, menu);
    QMap<QString, QList<QImage>> seen;
    for (QAction *action : menu->actions()) {
        if (!action->isVisible() || action->isSeparator())
            continue;
        const QString text = action->text().remove(QRegularExpression(QStringLiteral("&(?!&)")));
        const QImage icon = action->icon().pixmap(iconSize, iconSize).toImage();
        if (seen.value(text).contains(icon))
            walk.addFault(name, QStringLiteral("two entries named \"%1\" with one icon").arg(text));
        seen[text] << icon;
        const int needed = menu->fontMetrics().horizontalAdvance(text);
        if (menu->actionGeometry(action).width() < needed)
            walk.addFault(name,
                          QStringLiteral("entry \"%1\" %2 wide, its text needs %3")
                              .arg(text)
                              .arg(menu->actionGeometry(action).width())
                              .arg(needed));
    }
}

// The menu of what a tool bar has no room for, opened by a click on the bar's end (false when
// the bar shows all it holds).
inline bool walkOverflowMenu(QToolBar *bar, SmallScreen::ScreenWalk &walk, const QString &name)
{
    auto *more
        = bar->findChild<QToolButton *>(QStringLiteral("qt_toolbar_ext_button"), Qt::FindDirectChildrenOnly);
    if (!more || !more->isVisible())
        return false;
    QPointer<QMenu> menu;
    QObject context;
    QTimer::singleShot(0, &context, [&walk, &menu, &name] {
        menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu)
            return;
        checkMenu(menu, walk, name);
        menu->close();
    });
    QTest::mouseClick(more, Qt::LeftButton);
    if (!QTest::qWaitFor([&menu] { return !menu.isNull(); }, 5000))
        walk.addFault(name, QStringLiteral("the menu does not open"));
    return true;
}

} // namespace ProgramWalk

// The program's windows are made after the language is chosen, as after a log-in: the row's
// language and theme for the rest of the function, and `walk`, whose faults are written out when
// the function fails before COMPARE_NO_FAULTS.
#define WALK_IN_LANGUAGE                                                                                     \
    QFETCH(QString, language);                                                                               \
    QFETCH(bool, dark);                                                                                      \
    const SmallScreen::ProgramLook shownLanguage(language, dark);                                            \
    QVERIFY2(shownLanguage.isLoaded(), qPrintable(language));                                                \
    SmallScreen::ScreenWalk walk(QString::fromLatin1(QTest::currentDataTag()));                              \
    bool faultsCompared = false;                                                                             \
    const auto tellFaults = qScopeGuard([&walk, &faultsCompared] {                                           \
        if (QTest::currentTestFailed() && !faultsCompared && !walk.faults().isEmpty())                       \
            std::fprintf(stderr, "faults before the failure:\n%s\n",                                         \
                         qPrintable(walk.faults().join(QLatin1Char('\n'))));                                 \
    });

// No fault but the open ones of the including file's `openFaults`.
#define COMPARE_NO_FAULTS(walk)                                                                              \
    {                                                                                                        \
        faultsCompared = true;                                                                               \
        const QByteArray openOnly = ProgramWalk::openFaultsOnly(openFaults, (walk).faults());                \
        if (!openOnly.isEmpty())                                                                             \
            QEXPECT_FAIL("", openOnly.constData(), Continue);                                                \
        QVERIFY2((walk).faults().isEmpty(),                                                                  \
                 qPrintable(QStringLiteral("\n") + (walk).faults().join(QLatin1Char('\n'))));                \
    }
