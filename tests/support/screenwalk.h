#pragma once

// A walk over a window as a user meets it on the smallest screen (smallscreen.h): the window at the
// size it took, and every page its tab rows lead to, reached by clicking the tab. What a user would
// see wrong is collected as one readable line each:
// - a control outside the window, or cut by the widget it stands in, where no scroll bar leads to it;
// - a tab of a tab row that lies beyond the row's end with no scroll arrows, or that does not open
//   its page when clicked, and a tab whose text does not fit it;
// - a text cut: a label, button, check box, choice box, spin box or group box title narrower (or a
//   label lower) than its text needs;
// - two texts over each other (where both are seen);
// - a tool bar whose hidden actions lie behind an extension handle smaller than its icons, one that
//   runs past the bar, or one without the themed chevron pointing the way the bar reads;
// - right to left: a run of Latin letters or digits whose characters do not stand in their own
//   order (a value with a unit or a name shown scrambled), and arrows that keep pointing to the
//   right as if text read from the left.
// Each line starts with the name the caller gives the window. Pages that a tab row does not lead
// to (pages switched by a tool bar's actions) are opened by the caller, which checks them with
// `check`.

#include "chevronway.h"
#include "smallscreen.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSet>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

namespace SmallScreen {

class ScreenWalk
{
public:
    // Checks the window as it stands, then opens every tab of every tab row it shows (and of the
    // rows those pages show) by a click and checks each page.
    void walk(QWidget *window, const QString &name)
    {
        settle();
        check(window, name);
        QSet<const QTabBar *> walked;
        walkTabRows(window, name, walked);
    }

    // Checks the window as it stands.
    void check(QWidget *window, const QString &name)
    {
        settle();
        const QString shots = qEnvironmentVariable("LUMETRA_TEST_SHOTS");
        if (!shots.isEmpty()) {
            QString file = m_row + QLatin1Char(' ') + name;
            file.replace(QRegularExpression(QStringLiteral("[/\\\\:*?\"<>|]")), QStringLiteral("_"));
            window->grab().save(QDir(shots).filePath(file + QStringLiteral(".png")));
        }
        const QList<QWidget *> shown = shownWidgets(window);
        QVector<std::pair<QWidget *, QRect>> texts;
        for (QWidget *w : shown) {
            if (isControl(w) || isContent(w))
                checkReachable(w, window, name);
            if (const QString cut = textCut(w); !cut.isEmpty())
                add(name, w, cut);
            if (auto *bar = qobject_cast<QTabBar *>(w))
                checkTabTexts(bar, name);
            if (auto *bar = qobject_cast<QToolBar *>(w))
                checkToolBar(bar, name);
            if (auto *list = qobject_cast<QListView *>(w))
                checkListEntries(list, name);
            if (w->isRightToLeft())
                checkRightToLeft(w, name);
            if (showsText(w)) {
                const QRect seen = seenRect(w, window);
                if (!seen.isEmpty())
                    texts.append({ w, seen });
            }
        }
        for (int i = 0; i < texts.size(); ++i)
            for (int j = i + 1; j < texts.size(); ++j) {
                QWidget *a = texts.at(i).first;
                QWidget *b = texts.at(j).first;
                if (a->isAncestorOf(b) || b->isAncestorOf(a) || coveredApart(a, b))
                    continue;
                const QRect both = texts.at(i).second.intersected(texts.at(j).second);
                if (both.width() >= 2 && both.height() >= 2)
                    add(name, a, QStringLiteral("over %1").arg(describe(b)));
            }
    }

    // The row of the test (language and theme), which names the pictures of each check when the
    // environment variable LUMETRA_TEST_SHOTS names a folder for them.
    explicit ScreenWalk(const QString &row = QString())
        : m_row(row)
    {
    }

    // A window larger than the room a framed window has on the screen (or a maximised one) is
    // made smaller by the window manager, down to the least size the window allows; a window
    // that cannot be made that small runs beyond the screen.
    void fitToScreen(QWidget *window, const QString &name, const QSize &room = framedRoom())
    {
        settle();
        const QSize least = window->minimumSize().expandedTo(window->minimumSizeHint());
        if (least.width() > room.width() || least.height() > room.height())
            m_faults << QStringLiteral("%1: window at least %2 x %3, larger than the screen's %4 x %5")
                            .arg(name)
                            .arg(least.width())
                            .arg(least.height())
                            .arg(room.width())
                            .arg(room.height());
        if (window->width() > room.width() || window->height() > room.height()) {
            window->resize(window->size().boundedTo(room).expandedTo(least));
            settle();
        }
    }

    void addFault(const QString &name, const QString &fault)
    {
        m_faults << name + QStringLiteral(": ") + fault;
    }

    QStringList faults() const
    {
        QStringList unique = m_faults;
        unique.removeDuplicates();
        return unique;
    }

    // The widget's place in its window by the names of the widgets it stands in.
    static QString path(const QWidget *w)
    {
        QStringList names;
        for (const QWidget *p = w; p && !p->isWindow(); p = p->parentWidget())
            if (!p->objectName().isEmpty() && !p->objectName().startsWith(QLatin1String("qt_")))
                names.prepend(p->objectName());
        while (names.size() > 3)
            names.removeFirst();
        return names.join(QLatin1Char('/'));
    }

    static QString describe(const QWidget *w)
    {
        const QRect at(w->mapTo(w->window(), QPoint(0, 0)), w->size());
        QString text = shownText(w).simplified();
        if (text.size() > 40)
            text = text.left(39) + QChar(0x2026);
        return QStringLiteral("%1 %2 \"%3\" at %4,%5 %6x%7")
            .arg(QLatin1String(w->metaObject()->className()), path(w), text)
            .arg(at.x())
            .arg(at.y())
            .arg(at.width())
            .arg(at.height());
    }

    // The text a control shows of its own.
    static QString shownText(const QWidget *w)
    {
        if (auto *label = qobject_cast<const QLabel *>(w))
            return label->text();
        if (auto *button = qobject_cast<const QAbstractButton *>(w))
            return button->text();
        if (auto *combo = qobject_cast<const QComboBox *>(w))
            return combo->currentText();
        if (auto *spin = qobject_cast<const QAbstractSpinBox *>(w))
            return spin->text();
        if (auto *box = qobject_cast<const QGroupBox *>(w))
            return box->title();
        return QString();
    }

private:
    static void settle()
    {
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            QCoreApplication::processEvents();
        }
    }

    // A fault of a control is told once, with the first page it was seen on.
    void add(const QString &name, const QWidget *w, const QString &what)
    {
        const QString fault = QStringLiteral("%1 %2").arg(describe(w), what);
        if (!m_told.contains(fault)) {
            m_told.insert(fault);
            m_faults << QStringLiteral("%1: %2").arg(name, fault);
        }
    }

    // Widgets a user sees in the window: shown, and not the inner parts of a composed control.
    static QList<QWidget *> shownWidgets(QWidget *window)
    {
        QList<QWidget *> shown;
        for (QWidget *w : window->findChildren<QWidget *>()) {
            if (!w->isVisibleTo(window) || w->window() != window)
                continue;
            bool inner = false;
            for (QWidget *p = w->parentWidget(); p && p != window; p = p->parentWidget())
                inner = inner || qobject_cast<QAbstractSpinBox *>(p) || qobject_cast<QComboBox *>(p)
                    || qobject_cast<QTabBar *>(p) || qobject_cast<QAbstractButton *>(p);
            if (!inner)
                shown << w;
        }
        return shown;
    }

    static bool isControl(const QWidget *w)
    {
        return qobject_cast<const QAbstractButton *>(w) || qobject_cast<const QComboBox *>(w)
            || qobject_cast<const QAbstractSpinBox *>(w) || qobject_cast<const QLineEdit *>(w)
            || qobject_cast<const QTabBar *>(w) || showsText(w);
    }

    // A widget that shows content of its own (a picture, a chart, an editor): one without child
    // widgets, drawn by itself.
    static bool isContent(const QWidget *w)
    {
        if (w->objectName().startsWith(QLatin1String("qt_")) || w->findChild<QWidget *>()
            || qobject_cast<const QScrollBar *>(w) || w->inherits("QSplitterHandle")
            || w->inherits("QRubberBand"))
            return false;
        return w->width() >= 40 && w->height() >= 40;
    }

    // Two widgets in parts of the window that stand over one another by choice: one of them in
    // a panel placed over the other part, outside any layout (a panel opened over a page covers
    // what lies under it).
    static bool coveredApart(const QWidget *a, const QWidget *b)
    {
        const QWidget *p = a;
        while (p->parentWidget() && !p->parentWidget()->isAncestorOf(b))
            p = p->parentWidget();
        const QWidget *q = b;
        while (q->parentWidget() && q->parentWidget() != p->parentWidget())
            q = q->parentWidget();
        const QWidget *common = p->parentWidget();
        if (!common || q->parentWidget() != common)
            return false;
        const QLayout *layout = common->layout();
        const auto laidOut
            = [layout](const QWidget *w) { return layout && layout->indexOf(const_cast<QWidget *>(w)) >= 0; };
        return !laidOut(p) || !laidOut(q);
    }

    static bool showsText(const QWidget *w)
    {
        if (auto *label = qobject_cast<const QLabel *>(w))
            return !label->text().trimmed().isEmpty();
        if (auto *button = qobject_cast<const QAbstractButton *>(w)) {
            auto *tool = qobject_cast<const QToolButton *>(w);
            return !button->text().isEmpty() && !(tool && tool->toolButtonStyle() == Qt::ToolButtonIconOnly);
        }
        return qobject_cast<const QComboBox *>(w) || qobject_cast<const QAbstractSpinBox *>(w);
    }

    // The part of the widget the window shows (the rest is cut by the widgets it stands in).
    static QRect seenRect(const QWidget *w, const QWidget *window)
    {
        QRect r = w->rect();
        for (const QWidget *c = w; c != window; c = c->parentWidget()) {
            r.translate(c->pos());
            r = r.intersected(c->parentWidget()->rect());
        }
        return r;
    }

    static QAbstractScrollArea *areaOfViewport(const QWidget *p)
    {
        auto *area = qobject_cast<QAbstractScrollArea *>(p->parentWidget());
        return area && area->viewport() == p ? area : nullptr;
    }

    // A control stands inside each widget it is in; inside a scrolled view it is enough that a
    // scroll bar leads to it.
    void checkReachable(QWidget *w, QWidget *window, const QString &name)
    {
        QRect r = w->rect();
        for (QWidget *c = w; c != window; c = c->parentWidget()) {
            r.translate(c->pos());
            QWidget *p = c->parentWidget();
            const QRect room = p->rect().adjusted(-1, -1, 1, 1);
            if (room.contains(r))
                continue;
            if (QAbstractScrollArea *area = areaOfViewport(p)) {
                const bool across = r.left() < room.left() || r.right() > room.right();
                const bool down = r.top() < room.top() || r.bottom() > room.bottom();
                const auto scrolls = [](const QScrollBar *bar, Qt::ScrollBarPolicy policy) {
                    return policy != Qt::ScrollBarAlwaysOff && bar->maximum() > bar->minimum();
                };
                if ((!across || scrolls(area->horizontalScrollBar(), area->horizontalScrollBarPolicy()))
                    && (!down || scrolls(area->verticalScrollBar(), area->verticalScrollBarPolicy()))) {
                    r = p->rect();
                    continue;
                }
                add(name, w,
                    QStringLiteral("beyond the scrolled view %1, which does not scroll to it")
                        .arg(path(area)));
                return;
            }
            if (p == window)
                add(name, w,
                    QStringLiteral("beyond the window's edge (%1 x %2)")
                        .arg(window->width())
                        .arg(window->height()));
            else
                add(name, w,
                    QStringLiteral("cut by %1 (%2 x %3)").arg(describe(p)).arg(p->width()).arg(p->height()));
            return;
        }
    }

    static int advance(const QFontMetrics &metrics, QString text)
    {
        text.remove(QRegularExpression(QStringLiteral("&(?!&)")));
        int widest = 0;
        for (const QString &line : text.split(QLatin1Char('\n')))
            widest = qMax(widest, metrics.horizontalAdvance(line));
        return widest;
    }

    // What is cut of the widget's own text, or an empty string.
    static QString textCut(QWidget *w)
    {
        const QFontMetrics metrics = w->fontMetrics();
        if (auto *label = qobject_cast<QLabel *>(w)) {
            if (label->text().trimmed().isEmpty()
                || label->sizePolicy().horizontalPolicy() == QSizePolicy::Ignored)
                return QString();
            const QSize hint = label->sizeHint();
            if (label->wordWrap()) {
                const int needed = label->heightForWidth(label->width());
                return label->height() + 1 < needed
                    ? QStringLiteral("cut: %1 high, its lines need %2").arg(label->height()).arg(needed)
                    : QString();
            }
            if (label->width() + 1 < hint.width() || label->height() + 1 < hint.height())
                return QStringLiteral("cut: needs %1 x %2").arg(hint.width()).arg(hint.height());
            return QString();
        }
        if (auto *button = qobject_cast<QAbstractButton *>(w)) {
            if (!showsText(w))
                return QString();
            const int hint = button->sizeHint().width();
            if (qobject_cast<QPushButton *>(w)) {
                // Push buttons ask for a least width of their own; the text is what must fit.
                const int icon = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
                const int needed = qMin(hint, advance(metrics, button->text()) + icon + 8);
                return button->width() < needed ? QStringLiteral("cut: needs %1 wide").arg(needed)
                                                : QString();
            }
            auto *tool = qobject_cast<QToolButton *>(w);
            if (tool && !tool->menu() && tool->popupMode() != QToolButton::MenuButtonPopup) {
                // A tool button's hint holds margins its style may leave empty: its text and icon
                // are what must fit. (With a menu, the style draws the menu's arrow in that room.)
                const int text = advance(metrics, button->text());
                const bool icon
                    = !button->icon().isNull() && tool->toolButtonStyle() != Qt::ToolButtonTextOnly;
                int needed = tool->toolButtonStyle() == Qt::ToolButtonTextUnderIcon
                    ? qMax(text, icon ? button->iconSize().width() : 0)
                    : text + (icon ? button->iconSize().width() + 4 : 0);
                needed = qMin(hint, needed + 4);
                return button->width() < needed ? QStringLiteral("cut: needs %1 wide").arg(needed)
                                                : QString();
            }
            return button->width() + 1 < hint ? QStringLiteral("cut: needs %1 wide").arg(hint) : QString();
        }
        if (auto *combo = qobject_cast<QComboBox *>(w)) {
            if (combo->currentText().isEmpty())
                return QString();
            QStyleOptionComboBox option;
            option.initFrom(combo);
            option.editable = combo->isEditable();
            option.frame = combo->hasFrame();
            option.currentText = combo->currentText();
            option.currentIcon = combo->itemIcon(combo->currentIndex());
            option.iconSize = combo->iconSize();
            option.subControls = QStyle::SC_All;
            const QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                               QStyle::SC_ComboBoxEditField, combo);
            const int icon = option.currentIcon.isNull() ? 0 : option.iconSize.width() + 4;
            const int needed = advance(metrics, combo->currentText()) + icon + 2;
            return field.width() < needed
                ? QStringLiteral("cut: its text needs %1, the field has %2").arg(needed).arg(field.width())
                : QString();
        }
        if (auto *spin = qobject_cast<QAbstractSpinBox *>(w)) {
            auto *edit = spin->findChild<QLineEdit *>();
            if (!edit || edit->text().isEmpty())
                return QString();
            const int needed = advance(edit->fontMetrics(), edit->text()) + 4;
            return edit->width() < needed
                ? QStringLiteral("cut: its text needs %1, the field has %2").arg(needed).arg(edit->width())
                : QString();
        }
        if (auto *box = qobject_cast<QGroupBox *>(w)) {
            if (box->title().isEmpty())
                return QString();
            QStyleOptionGroupBox option;
            option.initFrom(box);
            option.text = box->title();
            option.lineWidth = 1;
            option.textAlignment = box->alignment();
            option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
            if (box->isCheckable())
                option.subControls |= QStyle::SC_GroupBoxCheckBox;
            if (box->isFlat())
                option.features |= QStyleOptionFrame::Flat;
            const QRect label
                = box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
            return label.left() < 0 || label.right() >= box->width()
                ? QStringLiteral("title cut: it needs %1 wide").arg(label.width())
                : QString();
        }
        return QString();
    }

    // Whether a control paints something a user sees: pixels that stand out from its background.
    static bool drawsSomething(QWidget *w)
    {
        const QImage shot = w->grab().toImage();
        if (shot.isNull())
            return false;
        const int background = qGray(shot.pixel(0, 0));
        int standing = 0;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x)
                standing += std::abs(qGray(shot.pixel(x, y)) - background) >= 64 ? 1 : 0;
        return standing >= 6;
    }

    // The scroll arrows of a tab row that are shown, and so, whether a user sees them.
    static QList<QToolButton *> scrollArrows(const QTabBar *bar)
    {
        QList<QToolButton *> shown;
        for (QToolButton *arrow : bar->findChildren<QToolButton *>(QString(), Qt::FindDirectChildrenOnly))
            if (arrow->isVisible())
                shown << arrow;
        return shown;
    }

    // The part of a tab a user sees and can click: inside the window, not under a scroll arrow.
    static QRect clickableTab(QTabBar *bar, int index, const QWidget *window)
    {
        QRect seen = bar->tabRect(index).intersected(
            seenRect(bar, window).translated(-bar->mapTo(window, QPoint(0, 0))));
        for (const QToolButton *arrow : scrollArrows(bar)) {
            const QRect under = arrow->geometry();
            if (!seen.intersects(under))
                continue;
            if (under.center().x() > seen.center().x())
                seen.setRight(under.left() - 1);
            else
                seen.setLeft(under.right() + 1);
        }
        return seen;
    }

    void checkTabTexts(QTabBar *bar, const QString &name)
    {
        bool arrows = false;
        for (QToolButton *arrow : scrollArrows(bar)) {
            arrows = true;
            // A disabled arrow (the row at its end) is drawn greyed on purpose.
            if (arrow->isEnabled() && !drawsSomething(arrow))
                add(name, arrow, QStringLiteral("a scroll arrow of the tab row that shows no arrow"));
        }
        for (int i = 0; i < bar->count(); ++i) {
            if (!bar->isTabVisible(i))
                continue;
            const QRect tab = bar->tabRect(i);
            const QString text = bar->tabText(i);
            if (!arrows && !bar->rect().adjusted(-1, -1, 1, 1).contains(tab))
                add(name, bar,
                    QStringLiteral("tab %1 \"%2\" at %3..%4 beyond the row's end, no scroll arrows")
                        .arg(i)
                        .arg(text)
                        .arg(tab.left())
                        .arg(tab.right()));
            const int icon = bar->tabIcon(i).isNull() ? 0 : bar->iconSize().width();
            const int needed = advance(bar->fontMetrics(), text) + icon;
            if (!text.isEmpty() && tab.width() < needed)
                add(name, bar,
                    QStringLiteral("tab %1 \"%2\" %3 wide, its text needs %4")
                        .arg(i)
                        .arg(text)
                        .arg(tab.width())
                        .arg(needed));
        }
    }

    // The entries of a list the user sees stand whole in its rows (the list elides them otherwise).
    void checkListEntries(QListView *list, const QString &name)
    {
        if (!list->model() || list->viewMode() != QListView::ListMode
            || list->textElideMode() == Qt::ElideNone)
            return;
        const QRect room = list->viewport()->rect();
        for (int row = 0; row < list->model()->rowCount(list->rootIndex()); ++row) {
            const QModelIndex index = list->model()->index(row, list->modelColumn(), list->rootIndex());
            const QRect shown = list->visualRect(index);
            const QString text = index.data().toString();
            if (text.isEmpty() || list->isRowHidden(row) || list->indexWidget(index)
                || !room.intersects(shown))
                continue;
            const int needed = list->sizeHintForIndex(index).width();
            if (shown.width() + 1 < needed)
                add(name, list,
                    QStringLiteral("entry \"%1\" elided: %2 wide, it needs %3")
                        .arg(text)
                        .arg(shown.width())
                        .arg(needed));
        }
    }

    // Hidden actions are reached through the extension button: as big as the icons, whole inside
    // the bar, and showing the themed double chevron that points the way the bar reads.
    void checkToolBar(QToolBar *bar, const QString &name)
    {
        bool hidden = false;
        for (QAction *action : bar->actions()) {
            QWidget *item = bar->widgetForAction(action);
            hidden = hidden || (action->isVisible() && !action->isSeparator() && item && !item->isVisible());
        }
        if (!hidden)
            return;
        auto *extension = bar->findChild<QToolButton *>(QStringLiteral("qt_toolbar_ext_button"),
                                                        Qt::FindDirectChildrenOnly);
        if (!extension || !extension->isVisible())
            return add(name, bar, QStringLiteral("hides actions without an extension button"));
        const QSize icon = bar->iconSize();
        if (extension->width() < icon.width() || extension->height() < icon.height())
            return add(
                name, bar,
                QStringLiteral("hides actions behind an extension handle of %1 x %2 beside icons of %3")
                    .arg(extension->width())
                    .arg(extension->height())
                    .arg(icon.width()));
        if (!bar->rect().contains(extension->geometry()))
            add(name, bar,
                QStringLiteral("extension button at %1,%2 %3 x %4 runs past the bar's %5 x %6")
                    .arg(extension->x())
                    .arg(extension->y())
                    .arg(extension->width())
                    .arg(extension->height())
                    .arg(bar->width())
                    .arg(bar->height()));
        // The chevron in the theme's button text colour, in the icon's square.
        const QImage shot = extension->grab().toImage();
        QRect square(QPoint(0, 0), icon + QSize(4, 4));
        square.moveCenter(shot.rect().center());
        const QColor ink = QApplication::palette().color(QPalette::Active, QPalette::ButtonText);
        const int way = ToolBarOverflow::chevronWay(shot.copy(square), ink);
        const int reading = bar->isRightToLeft() ? -1 : 1;
        if (way == 0)
            add(name, bar, QStringLiteral("extension button without the themed chevron"));
        else if (way != reading)
            add(name, bar, QStringLiteral("extension chevron points against the reading way"));
    }

    // The characters of each Latin or digit run stand in their own order, left to right, as the
    // control lays out its text right to left.
    static QString scrambledRun(const QString &shown, bool rich, const QFont &font)
    {
        // Laid out as the control lays it out: a document of its text, right to left.
        QTextDocument document;
        document.setDefaultFont(font);
        QTextOption option;
        option.setTextDirection(Qt::RightToLeft);
        document.setDefaultTextOption(option);
        if (rich)
            document.setHtml(shown);
        else
            document.setPlainText(shown);
        document.setTextWidth(1e6);
        for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
            document.documentLayout()->blockBoundingRect(block);
            if (const QString run = scrambledRun(block.text(), *block.layout()); !run.isEmpty())
                return run;
        }
        return QString();
    }

    // Where a left-to-right run ends: at a right-to-left letter or digit, at Arabic punctuation
    // (an Arabic comma parts items that the sentence orders right to left), at a tab or a
    // paragraph's end, and at a directional mark or isolate (what an isolate holds is a run of
    // its own).
    static bool endsRun(QChar c)
    {
        switch (c.direction()) {
        case QChar::DirR:
        case QChar::DirAL:
        case QChar::DirAN:
        case QChar::DirS:
        case QChar::DirB:
        case QChar::DirLRE:
        case QChar::DirLRO:
        case QChar::DirRLE:
        case QChar::DirRLO:
        case QChar::DirPDF:
        case QChar::DirLRI:
        case QChar::DirRLI:
        case QChar::DirFSI:
        case QChar::DirPDI:
            return true;
        default:
            break;
        }
        return c.script() == QChar::Script_Arabic || (c.unicode() >= 0x0600 && c.unicode() <= 0x06ff)
            || c.unicode() == 0x200e || c.unicode() == 0x200f;
    }

    // A sign that belongs to the letter or digit it touches at a run's end: a minus, a times or
    // plus sign, a currency sign ("-3", "×10"). Brackets (which right to left mirror and so look
    // the same either way) and a sentence's own punctuation follow the surrounding text.
    static bool bindsToRun(QChar c)
    {
        if (c.isSpace() || c.hasMirrored())
            return false;
        const QChar::Category category = c.category();
        return category == QChar::Symbol_Math || category == QChar::Symbol_Currency
            || category == QChar::Punctuation_Dash;
    }

    // The first run of left-to-right text (Latin letters and digits with the spaces and signs
    // between them, "(C) ×10-2", "2023-11-14 22:13 - Boris Ivanov.kvx") whose characters do not
    // stand left to right in their order, as the layout places them, or an empty text.
    static QString scrambledRun(const QString &text, const QTextLayout &layout)
    {
        const auto latin = [](QChar c) { return c.isLetterOrNumber() && !endsRun(c); };
        int start = 0;
        while (start < text.size()) {
            if (endsRun(text.at(start))) {
                ++start;
                continue;
            }
            int end = start;
            while (end < text.size() && !endsRun(text.at(end)))
                ++end;
            // From its first letter or digit to its last, with the signs those touch.
            int first = start;
            int last = end - 1;
            while (first <= last && !latin(text.at(first)))
                ++first;
            while (last >= first && !latin(text.at(last)))
                --last;
            while (first > start && bindsToRun(text.at(first - 1)))
                --first;
            while (last >= first && last + 1 < end && bindsToRun(text.at(last + 1)))
                ++last;
            int previous = -1;
            for (int i = first; i <= last; ++i) {
                if (text.at(i).isSpace())
                    continue;
                if (previous >= 0) {
                    const QTextLine line = layout.lineForTextPosition(previous);
                    if (line.isValid() && line.lineNumber() == layout.lineForTextPosition(i).lineNumber()
                        && line.cursorToX(previous) > line.cursorToX(i) + 0.5)
                        return text.mid(first, last - first + 1);
                }
                previous = i;
            }
            start = end;
        }
        return QString();
    }

    void checkRightToLeft(QWidget *w, const QString &name)
    {
        if (showsText(w) || qobject_cast<QGroupBox *>(w)) {
            const QString text = shownText(w);
            auto *label = qobject_cast<QLabel *>(w);
            const bool rich = label
                && (label->textFormat() == Qt::RichText
                    || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text)));
            if (const QString run = scrambledRun(text, rich, w->font()); !run.isEmpty())
                add(name, w, QStringLiteral("right to left shows the run \"%1\" out of its order").arg(run));
        }
        if (auto *tool = qobject_cast<QToolButton *>(w))
            if (tool->arrowType() == Qt::LeftArrow || tool->arrowType() == Qt::RightArrow)
                add(name, w,
                    QStringLiteral("right to left keeps a %1 arrow")
                        .arg(tool->arrowType() == Qt::LeftArrow ? QStringLiteral("left")
                                                                : QStringLiteral("right")));
    }

    // Each tab of each shown row clicked where it is seen, its page checked, and the rows that
    // page shows walked in turn.
    void walkTabRows(QWidget *window, const QString &name, QSet<const QTabBar *> &walked)
    {
        for (QTabBar *bar : window->findChildren<QTabBar *>()) {
            if (walked.contains(bar) || !bar->isVisibleTo(window) || bar->window() != window)
                continue;
            walked.insert(bar);
            const int before = bar->currentIndex();
            for (int i = 0; i < bar->count(); ++i) {
                if (!bar->isTabVisible(i) || !bar->isTabEnabled(i))
                    continue;
                const QString page
                    = QStringLiteral("%1 > %2").arg(name, bar->tabText(i).remove(QLatin1Char('&')));
                // A tab out of sight is brought into it by the row's scroll arrows.
                QRect seen = clickableTab(bar, i, window);
                for (QToolButton *arrow : scrollArrows(bar))
                    for (int step = 0; step < bar->count() && (seen.width() < 4 || seen.height() < 4);
                         ++step) {
                        if (!arrow->isVisible() || !arrow->isEnabled())
                            break;
                        QTest::mouseClick(arrow, Qt::LeftButton);
                        seen = clickableTab(bar, i, window);
                    }
                if (seen.width() >= 4 && seen.height() >= 4)
                    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, seen.center());
                if (bar->currentIndex() != i) {
                    m_faults << QStringLiteral("%1: the tab cannot be opened by a click (%2 of it seen)")
                                    .arg(page)
                                    .arg(seen.isEmpty() ? QStringLiteral("none")
                                                        : QStringLiteral("%1 px").arg(seen.width()));
                    bar->setCurrentIndex(i);
                }
                check(window, page);
                walkTabRows(window, page, walked);
            }
            bar->setCurrentIndex(before);
            settle();
        }
    }

    QString m_row;
    QStringList m_faults;
    QSet<QString> m_told;
};

} // namespace SmallScreen
