#pragma once

// The smallest screen the program is made for, 1000 x 700 pixels, as a desktop leaves it to the
// program's windows: a panel along one edge takes 32 pixels of its height, and the window
// manager's frame gives each window a 30-pixel title bar and a 2-pixel border on its other sides
// (a maximised window keeps only the title bar). The offscreen platform the tests run on has
// neither panel nor frames, so the tests size windows by these figures.

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QScrollArea>
#include <QSize>
#include <QString>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QtTest>

namespace SmallScreen {

constexpr int Width = 1000;
constexpr int Height = 700;
constexpr int Panel = 32;
constexpr int TitleBar = 30;
constexpr int Border = 2;

// The inside of a maximised window.
constexpr QSize maximised()
{
    return QSize(Width, Height - Panel - TitleBar);
}

// The largest inside a framed window that is not maximised can have.
constexpr QSize framedRoom()
{
    return QSize(Width - 2 * Border, Height - Panel - TitleBar - Border);
}

// The rows of a test run in every language: each in the light theme, and German, Russian and
// Arabic (the longest words, another script, right to left) in the dark one. Columns "language"
// (the translation's code) and "dark".
inline void addLanguageRows()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("dark");
    const char *const languages[] = { "ar", "bs", "cn", "cs", "de", "el", "es", "fr", "hu", "it",
                                      "jp", "ko", "nl", "pt", "ro", "ru", "se", "sl", "sr", "tw" };
    for (const char *language : languages)
        QTest::newRow(language) << QString::fromLatin1(language) << false;
    for (const char *language : { "de", "ru", "ar" })
        QTest::newRow(qPrintable(QStringLiteral("%1 dark").arg(QLatin1String(language))))
            << QString::fromLatin1(language) << true;
}

// Whether the widget is a control with a text of its own to show whole: a button, a choice box,
// a spin box, or a label on one line.
inline bool isTextControl(const QWidget *w)
{
    const auto *label = qobject_cast<const QLabel *>(w);
    return qobject_cast<const QAbstractButton *>(w) || qobject_cast<const QComboBox *>(w)
        || qobject_cast<const QAbstractSpinBox *>(w)
        || (label && !label->wordWrap() && !label->text().isEmpty());
}

// What a fit check lets pass: rows inside a scroll area beyond the frame's edges (the area
// scrolls them), spin boxes narrower than their hint (which is their widest value).
enum Allowance
{
    Strict = 0,
    ScrolledRows = 1,
    NarrowSpinBoxes = 2
};

// What is wrong with a shown control inside `frame`, or an empty text: it lies beyond the
// frame's edges, or it is narrower than its text needs (a choice box may be narrower than its
// longest entry). `where` begins the description.
inline QString controlFault(const QWidget *w, const QWidget *frame, const QString &where,
                            int allowed = Strict)
{
    bool scrolled = false;
    if (allowed & ScrolledRows)
        for (const QWidget *p = w->parentWidget(); p && p != frame; p = p->parentWidget())
            scrolled = scrolled || qobject_cast<const QScrollArea *>(p);
    const QRect at(w->mapTo(frame, QPoint(0, 0)), w->size());
    const bool mayShrink = qobject_cast<const QComboBox *>(w)
        || ((allowed & NarrowSpinBoxes) && qobject_cast<const QAbstractSpinBox *>(w));
    if ((scrolled || frame->rect().contains(at)) && (mayShrink || w->width() >= w->sizeHint().width()))
        return QString();
    return QStringLiteral("%1 %2 \"%3\" at %4..%5 (%6 wide, asks %7)")
        .arg(where, w->objectName(), w->property("text").toString())
        .arg(at.left())
        .arg(at.right())
        .arg(w->width())
        .arg(w->sizeHint().width());
}

// The scroll buttons a tab row shows.
inline QList<QToolButton *> tabScrollButtons(const QTabBar *bar)
{
    QList<QToolButton *> shown;
    for (QToolButton *button : bar->findChildren<QToolButton *>(QString(), Qt::FindDirectChildrenOnly))
        if (button->isVisible())
            shown.append(button);
    return shown;
}

// Whether all of the tab is in sight: inside the row and under none of its scroll buttons.
inline bool tabInSight(const QTabBar *bar, int index)
{
    const QRect tab = bar->tabRect(index);
    if (!bar->rect().contains(tab))
        return false;
    for (const QToolButton *button : tabScrollButtons(bar))
        if (button->geometry().intersects(tab))
            return false;
    return true;
}

// What is wrong with the scroll buttons the row shows, or an empty text: a button the tabs show
// through (the user takes it for the tab and the click reaches only the button), or one that can
// be clicked without a visible arrow.
inline QString tabScrollButtonFault(QTabBar *bar)
{
    for (QToolButton *button : tabScrollButtons(bar)) {
        const QRect area = button->geometry();
        const QImage shown = bar->grab(area).toImage().convertToFormat(QImage::Format_ARGB32);
        button->hide();
        const QImage under = bar->grab(area).toImage().convertToFormat(QImage::Format_ARGB32);
        button->show();
        int same = 0;
        QHash<QRgb, int> colours;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x) {
                same += shown.pixel(x, y) == under.pixel(x, y) ? 1 : 0;
                ++colours[shown.pixel(x, y)];
            }
        QRgb face = 0;
        for (auto it = colours.cbegin(); it != colours.cend(); ++it)
            if (it.value() > colours.value(face))
                face = it.key();
        int arrow = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                arrow += qAbs(qGray(shown.pixel(x, y)) - qGray(face)) > 60 ? 1 : 0;
        const int pixels = shown.width() * shown.height();
        if (same * 2 > pixels || (button->isEnabled() && arrow < 4))
            return QStringLiteral(
                       "scroll button %1 at %2..%3: %4 of %5 pixels show the tabs under it, %6 of its arrow")
                .arg(button->objectName())
                .arg(area.left())
                .arg(area.right())
                .arg(same)
                .arg(pixels)
                .arg(arrow);
    }
    return QString();
}

// Brings tab `index` into sight with clicks on the row's scroll buttons (up to ten on each) and
// clicks it: what went wrong, or an empty text when the tab is then the current one.
inline QString tabReachFault(QTabWidget *tabs, int index)
{
    QTabBar *bar = tabs->tabBar();
    for (int round = 0; round < 2 && !tabInSight(bar, index); ++round) {
        const QList<QToolButton *> buttons = tabScrollButtons(bar);
        if (round >= buttons.size())
            break;
        QToolButton *button = buttons.at(round);
        for (int click = 0; click < 10 && !tabInSight(bar, index) && button->isEnabled(); ++click)
            QTest::mouseClick(button, Qt::LeftButton);
    }
    if (!tabInSight(bar, index))
        return QStringLiteral("tab %1 \"%2\" out of reach: %3 in a row of %4")
            .arg(index)
            .arg(tabs->tabText(index))
            .arg(bar->tabRect(index).x())
            .arg(bar->width());
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(index).center());
    if (tabs->currentIndex() != index)
        return QStringLiteral("tab %1 \"%2\" not chosen by a click").arg(index).arg(tabs->tabText(index));
    return QString();
}

} // namespace SmallScreen
