#pragma once

// The smallest screen the program is made for, 1000 x 700 pixels, as a desktop leaves it to the
// program's windows: a panel along one edge takes 32 pixels of its height, and the window
// manager's frame gives each window a 30-pixel title bar and a 2-pixel border on its other sides
// (a maximised window keeps only the title bar). The offscreen platform the tests run on has
// neither panel nor frames, so the tests size windows by these figures.

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLabel>
#include <QScrollArea>
#include <QSize>
#include <QString>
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

} // namespace SmallScreen
