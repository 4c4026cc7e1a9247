// Tool-bar, menu and small widget helpers of utilsgui.h.
#include "utilsgui.h"

#include "drawingutils.h"
#include "thememanager.h"
#include "themeproxystyle.h"
#include "toolbarlook.h"

#include <QAction>
#include <QApplication>
#include <QBoxLayout>
#include <QComboBox>
#include <QFrame>
#include <QGuiApplication>
#include <QHash>
#include <QIconEngine>
#include <QLabel>
#include <QLayout>
#include <QMainWindow>
#include <QMenu>
#include <QPainter>
#include <QPointer>
#include <QPropertyAnimation>
#include <QProxyStyle>
#include <QSplitter>
#include <QStyleFactory>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVector>

#include <algorithm>

namespace {

const char kOverflowButtonName[] = "qt_toolbar_ext_button";
const char kOverflowClass[] = "toolbar_extension";
const char kRoomKeeperName[] = "OverflowRoomKeeper";

// The overflow button's double chevron, drawn in the application's current button text colour when
// it is painted, so it stays readable after a switch between the light and the dark theme. That
// colour is the theme's own for the chevron in every mode: the icon reports pictures of its own, so
// the style's recolouring of grey glyphs leaves it as it is.
class OverflowIconEngine : public QIconEngine
{
public:
    // The chevrons point the way the tool bar reads, which may differ from the application's
    // while a window keeps the direction of the language it was opened in.
    explicit OverflowIconEngine(const QWidget *toolBar)
        : m_toolBar(toolBar)
    {
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State) override
    {
        const QColor color = chevronColour(mode);
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        const qreal side = qMin(rect.width(), rect.height());
        QPen pen(color, qMax<qreal>(2.0, side / 8.0), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        painter->setPen(pen);
        const QPointF centre = QRectF(rect).center();
        const qreal half = side * 0.28;
        // The chevrons point to where the hidden items would go on.
        const qreal way = rightToLeft() ? -1.0 : 1.0;
        for (qreal shift : { -side * 0.16, side * 0.16 }) {
            const QPointF tip(centre.x() + way * (shift + half / 2), centre.y());
            const QPointF points[] = { QPointF(tip.x() - way * half, centre.y() - half), tip,
                                       QPointF(tip.x() - way * half, centre.y() + half) };
            painter->drawPolyline(points, 3);
        }
        painter->restore();
    }
    // The button asks for its picture at every paint: the same request gets the same picture (a new
    // one each time would be a new entry of the pixmap cache each time, for whoever caches it).
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        const QString key = QStringLiteral("%1x%2/%3/%4/%5/%6")
                                .arg(size.width())
                                .arg(size.height())
                                .arg(int(mode))
                                .arg(int(state))
                                .arg(chevronColour(mode).rgba())
                                .arg(rightToLeft() ? 1 : 0);
        const auto found = m_pictures.constFind(key);
        if (found != m_pictures.constEnd())
            return *found;
        QPixmap picture(size);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        paint(&painter, QRect(QPoint(0, 0), size), mode, state);
        painter.end();
        m_pictures.insert(key, picture);
        return picture;
    }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) const override
    {
        return { QSize(16, 16), QSize(24, 24) };
    }
    QIconEngine *clone() const override { return new OverflowIconEngine(m_toolBar); }

private:
    bool rightToLeft() const
    {
        return m_toolBar ? m_toolBar->isRightToLeft() : QGuiApplication::isRightToLeft();
    }

    static QColor chevronColour(QIcon::Mode mode)
    {
        return QApplication::palette().color(mode == QIcon::Disabled ? QPalette::Disabled : QPalette::Active,
                                             QPalette::ButtonText);
    }

    QPointer<const QWidget> m_toolBar;
    // One picture per size, mode, state, colour and direction: a handful in a run.
    QHash<QString, QPixmap> m_pictures;
};

// The overflow button's width: its icon at the bar's icon size, and the button's padding and border
// on both sides.
int overflowExtent(const QToolBar *toolBar)
{
    return toolBar->iconSize().width() + 20;
}

// Makes room for the overflow button's icon: without it the style keeps the button a dozen pixels
// wide, too narrow to be noticed. The tool bar's buttons take their style from the
// tool bar, so it keeps the theme's icon colours too.
class OverflowToolBarStyle : public ThemeProxyStyle
{
public:
    OverflowToolBarStyle(QStyle *base, QToolBar *toolBar)
        : ThemeProxyStyle(base)
        , m_toolBar(toolBar)
    {
    }
    int pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const override
    {
        if (metric == PM_ToolBarExtensionExtent && m_toolBar)
            return overflowExtent(m_toolBar);
        return ThemeProxyStyle::pixelMetric(metric, option, widget);
    }
    // The button asks the style for its icon again whenever the layout direction or the bar's
    // orientation changes (a language read right to left): it keeps the themed chevron.
    QIcon standardIcon(StandardPixmap icon, const QStyleOption *option, const QWidget *widget) const override
    {
        if (icon == SP_ToolBarHorizontalExtensionButton && m_toolBar)
            return QIcon(new OverflowIconEngine(m_toolBar));
        return ThemeProxyStyle::standardIcon(icon, option, widget);
    }

private:
    QPointer<QToolBar> m_toolBar;
};

// The width a layout gives a widget at the least (what a QWidgetItem reports).
int layoutMinimumWidth(const QWidget *widget)
{
    if (widget->minimumWidth() > 0)
        return widget->minimumWidth();
    const QSizePolicy::Policy policy = widget->sizePolicy().horizontalPolicy();
    if (policy == QSizePolicy::Ignored)
        return 0;
    int width = widget->minimumSizeHint().width();
    if (!(policy & QSizePolicy::ShrinkFlag))
        width = qMax(width, widget->sizeHint().width());
    return qBound(0, width, widget->maximumWidth());
}

// Qt's tool-bar layout fits its items by their minimum widths and, when not all fit, gives only
// the one item before the cut to the menu to make room for the overflow button. With a button
// wide enough to be seen that is often not enough, and the layout then squeezes the items it keeps
// below their width, eliding their texts. Returns the widest room up to `space` in which the
// layout squeezes nothing (the rest stays empty after the overflow button), or -1 where there is
// none.
int unsqueezedToolBarRoom(const QToolBar *toolBar, int space, int extent)
{
    QVector<int> widths;
    const QList<QAction *> actions = toolBar->actions();
    for (QAction *action : actions) {
        QWidget *widget = action->isVisible() ? toolBar->widgetForAction(action) : nullptr;
        if (widget)
            widths.append(layoutMinimumWidth(widget));
    }
    if (widths.size() < 2)
        return space;
    const int spacing = qMax(0, toolBar->layout()->spacing());
    const auto squeezes = [&](int room) {
        int size = 0;
        int count = 0;
        for (int i = 0; i < widths.size(); ++i) {
            const int grown = size + (count == 0 ? 0 : spacing) + widths.at(i);
            if (count > 0 && grown > room) {
                if (count > 1 && size + spacing + extent > room)
                    size -= spacing + widths.at(i - 1);
                return size > room - extent - spacing;
            }
            size = grown;
            ++count;
        }
        return false;
    };
    const int smallest = widths.first() + spacing + extent;
    for (int room = space; room >= smallest; --room)
        if (!squeezes(room))
            return room;
    return -1;
}

// Narrows the room of the tool bar's layout, through the bar's own contents margin at its end, so
// that the layout keeps every item it shows at its full width. Runs before the layout sees a
// resize or a changed item.
//
// A bar in a main window whose extension button opened its second row folds that row back when
// the pointer leaves it (into a dialog one of its actions opened, or onto the page). Qt then lays
// the items out once in the bar's whole width, its contents margin left out, and not again when
// the window has animated the bar back to one row: the items that had no room would stay on the
// bar, under the extension button and over its clicks. Once the row has folded, the keeper lays
// the bar out again in the kept room.
class OverflowRoomKeeper : public QObject
{
public:
    OverflowRoomKeeper(QToolBar *toolBar, QToolButton *extension)
        : QObject(toolBar)
        , m_toolBar(toolBar)
        , m_extension(extension)
    {
        setObjectName(QLatin1String(kRoomKeeperName));
        toolBar->installEventFilter(this);
        connect(extension, &QToolButton::toggled, this, [this](bool expanded) {
            // Qt's own layout of the folded row and the start of the window's animation follow
            // the button's change of state.
            if (!expanded)
                QMetaObject::invokeMethod(this, &OverflowRoomKeeper::layOutFoldedBar, Qt::QueuedConnection);
        });
    }

    void fit()
    {
        if (m_fitting || m_toolBar->orientation() != Qt::Horizontal || !m_toolBar->layout())
            return;
        m_fitting = true;
        const QMargins layoutMargins = m_toolBar->layout()->contentsMargins();
        const bool handle = m_toolBar->isMovable() && qobject_cast<QMainWindow *>(m_toolBar->parentWidget());
        const int handleExtent = handle
            ? m_toolBar->style()->pixelMetric(QStyle::PM_ToolBarHandleExtent, nullptr, m_toolBar)
            : 0;
        // The layout puts the extension button one pixel past the end of its room, where the
        // layout's own margin is meant to take it; a bar without that margin (a flat tab bar)
        // keeps the pixel free at the button's end.
        const int overhang = qMax(0, 1 - layoutMargins.right());
        const int space
            = m_toolBar->width() - layoutMargins.left() - layoutMargins.right() - handleExtent - overhang;
        int spare = 0;
        if (space > 0) {
            // Where even the widest unsqueezed room is none, the layout takes the whole room.
            const int room = unsqueezedToolBarRoom(m_toolBar, space, overflowExtent(m_toolBar));
            spare = room < 0 ? 0 : space - room;
        }
        // The layout lays its items out from the bar's left edge and mirrors them in its own
        // room, so the spare room goes to the right in either direction; the button, and so
        // the pixel it runs over, stands at the end the bar reads to.
        const QMargins margins = m_toolBar->isRightToLeft() ? QMargins(overhang, 0, spare, 0)
                                                            : QMargins(0, 0, spare + overhang, 0);
        if (m_toolBar->contentsMargins() != margins)
            m_toolBar->setContentsMargins(margins);
        m_fitting = false;
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_toolBar
            && (event->type() == QEvent::Resize || event->type() == QEvent::LayoutRequest
                || event->type() == QEvent::Show || event->type() == QEvent::LayoutDirectionChange))
            fit();
        return QObject::eventFilter(watched, event);
    }

private:
    void layOutFoldedBar()
    {
        // Opened again meanwhile: Qt lays the open row out itself.
        if (m_extension && m_extension->isChecked())
            return;
        // The main window moves its bars with an animation of their geometry, their child while it
        // runs: the layout Qt skips while it runs is done once it has ended.
        const QList<QPropertyAnimation *> animations
            = m_toolBar->findChildren<QPropertyAnimation *>(QString(), Qt::FindDirectChildrenOnly);
        for (QPropertyAnimation *animation : animations) {
            if (animation->state() == QAbstractAnimation::Running
                && animation->propertyName() == "geometry") {
                // Ended or stopped for another move of the bar: either way it ends in a stop.
                connect(animation, &QAbstractAnimation::stateChanged, this,
                        [this](QAbstractAnimation::State state) {
                            if (state == QAbstractAnimation::Stopped)
                                QMetaObject::invokeMethod(this, &OverflowRoomKeeper::layOutFoldedBar,
                                                          Qt::QueuedConnection);
                        });
                return;
            }
        }
        if (m_toolBar->layout())
            m_toolBar->layout()->setGeometry(m_toolBar->contentsRect());
    }

    QToolBar *m_toolBar;
    QPointer<QToolButton> m_extension;
    bool m_fitting = false;
};

} // namespace

QToolButton *toolBarOverflowButton(const QToolBar *toolBar)
{
    if (!toolBar)
        return nullptr;
    const QList<QToolButton *> buttons = toolBar->findChildren<QToolButton *>();
    for (QToolButton *button : buttons)
        if (button->objectName() == QLatin1String(kOverflowButtonName))
            return button;
    return nullptr;
}

void markToolBarOverflow(QToolBar *toolBar)
{
    QToolButton *button = toolBarOverflowButton(toolBar);
    if (!button)
        return;
    button->setIcon(QIcon(new OverflowIconEngine(toolBar)));
    button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    if (!toolBar->findChild<QObject *>(QLatin1String(kRoomKeeperName), Qt::FindDirectChildrenOnly))
        new OverflowRoomKeeper(toolBar, button);
    if (!button->property("class").toString().contains(QLatin1String(kOverflowClass))) {
        button->setProperty("class", QLatin1String(kOverflowClass));
        button->style()->unpolish(button);
        button->style()->polish(button);
    }
    // The bar keeps its style as a child: while a style sheet is in force, style() answers with
    // the sheet's wrapper around it, never the style itself.
    const QObjectList children = toolBar->children();
    const bool styled = std::any_of(children.cbegin(), children.cend(), [](const QObject *child) {
        return dynamic_cast<const OverflowToolBarStyle *>(child) != nullptr;
    });
    if (!styled) {
        QStyle *base = QStyleFactory::create(QStringLiteral("windows"));
        auto *style = new OverflowToolBarStyle(base, toolBar);
        // A widget does not own the style it is given; the tool bar keeps it as a child.
        style->setParent(toolBar);
        toolBar->setStyle(style);
        // The button asks its own style for the chevron again when the direction changes; without
        // a style sheet in force it would not take the tool bar's.
        button->setStyle(style);
    }
    button->updateGeometry();
    toolBar->updateGeometry();
}

QToolButton *getActionButton(QAction *action)
{
    if (!action)
        return nullptr;
    const QList<QWidget *> widgets = action->associatedWidgets();
    for (QWidget *widget : widgets) {
        if (auto *button = qobject_cast<QToolButton *>(widget))
            return button;
    }
    return nullptr;
}

QToolButton *createToolButtonWithAction(QAction *action, QLayout *layout, Qt::ToolButtonStyle style,
                                        QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setDefaultAction(action);
    button->setToolButtonStyle(style);
    if (layout)
        layout->addWidget(button);
    return button;
}

QToolButton *addActionToToolBar(QToolBar *toolBar, QAction *action, const QString &classText,
                                Qt::ToolButtonStyle style)
{
    if (!toolBar || !action)
        return nullptr;
    toolBar->addAction(action);
    const QList<QWidget *> widgets = action->associatedWidgets();
    for (QWidget *widget : widgets) {
        if (auto *button = qobject_cast<QToolButton *>(widget)) {
            if (!classText.isEmpty())
                button->setProperty("class", classText);
            button->setToolButtonStyle(style);
        }
    }
    return widgets.isEmpty() ? nullptr : qobject_cast<QToolButton *>(widgets.last());
}

QWidget *addSpacerToToolBar(QToolBar *toolBar, QAction *before, int width)
{
    auto *spacer = new QWidget(toolBar);
    if (width <= 0) {
        spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    } else {
        spacer->setFixedWidth(width);
        spacer->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    }
    spacer->setVisible(true);
    if (before)
        toolBar->insertWidget(before, spacer);
    else
        toolBar->addWidget(spacer);
    return spacer;
}

void correctToolBar(QToolBar *toolBar, bool markFirst)
{
    if (!toolBar)
        return;
    const QString mark = QStringLiteral("left_border");
    bool pending = markFirst;
    const QList<QToolButton *> buttons = toolBar->findChildren<QToolButton *>();
    for (QToolButton *button : buttons) {
        if (button->defaultAction() && !button->defaultAction()->isVisible())
            continue;
        const QString classText = button->property("class").toString();
        if (pending && button->objectName() != QLatin1String(kOverflowButtonName)) {
            if (!classText.contains(mark))
                button->setProperty("class", (classText + QLatin1Char(' ') + mark).trimmed());
            pending = false;
            continue;
        }
        if (button->isVisible() || button->isVisibleTo(toolBar)) {
            if (classText.contains(mark)) {
                QString rest = classText;
                rest.remove(mark);
                button->setProperty("class", rest.trimmed());
            }
        }
    }
    // The overflow button and its menu follow the theme: the menu takes the theme's colours.
    markToolBarOverflow(toolBar);
}

void removeEmptySeparatorsFromToolbar(QToolBar *toolBar)
{
    if (!toolBar)
        return;
    QList<QAction *> visible;
    const QList<QAction *> actions = toolBar->actions();
    for (QAction *action : actions) {
        if (action->isVisible())
            visible.append(action);
    }
    if (visible.size() < 2)
        return;
    // A separator in front of everything separates nothing.
    int first = 0;
    while (first < visible.size() - 1 && visible.at(first)->isSeparator()) {
        visible.at(first)->setVisible(false);
        ++first;
    }
    for (int i = first; i < visible.size() - 1; ++i) {
        if (visible.at(i)->isSeparator() && visible.at(i + 1)->isSeparator()) {
            visible.at(i)->setVisible(false);
            if (i == visible.size() - 2)
                visible.at(i + 1)->setVisible(false);
        }
    }
}

void restoreHiddenSeparatorsOnToolbar(QToolBar *toolBar)
{
    if (!toolBar)
        return;
    const QList<QAction *> actions = toolBar->actions();
    for (QAction *action : actions) {
        if (action->isSeparator() && !action->isVisible())
            action->setVisible(true);
    }
}

void changeToolBarIconsSize(QWidget *widget, bool large)
{
    if (!widget)
        return;
    const QSize size = large ? QSize(24, 24) : QSize(16, 16);
    const QList<QToolBar *> bars = widget->findChildren<QToolBar *>();
    for (QToolBar *bar : bars)
        bar->setIconSize(size);
}

void changeToolButtonsIconsSize(QWidget *widget, bool large)
{
    if (!widget)
        return;
    const QSize size = large ? QSize(24, 24) : QSize(16, 16);
    const QList<QToolButton *> buttons = widget->findChildren<QToolButton *>();
    for (QToolButton *button : buttons)
        button->setIconSize(size);
}

void checkOnlyOneMenuAction(QMenu *menu, QAction *action)
{
    if (!menu || !action || action->isChecked())
        return;
    const QList<QAction *> actions = menu->actions();
    for (QAction *other : actions) {
        if (other != action && !other->isSeparator() && !other->isChecked())
            return;
    }
    for (QAction *other : actions) {
        if (!other->isSeparator())
            other->setChecked(false);
    }
    action->setChecked(true);
}

bool activateFirstvisibleAction(const QList<QAction *> &actions, bool keepChecked)
{
    if (keepChecked) {
        for (QAction *action : actions) {
            if (action && action->isVisible() && action->isChecked())
                return true;
        }
    }
    for (QAction *action : actions) {
        if (action && action->isVisible()) {
            action->setChecked(true);
            action->activate(QAction::Trigger);
            return true;
        }
    }
    return false;
}

QAction *getToolBarAction(QToolBar *toolBar, const QString &key, int &index)
{
    index = 0;
    if (!toolBar)
        return nullptr;
    const QList<QAction *> actions = toolBar->actions();
    for (; index < actions.size(); ++index) {
        if (actions.at(index)->property("key").toString() == key)
            return actions.at(index);
    }
    return nullptr;
}

QAction *getToolBarAction(QToolBar *toolBar, int position)
{
    if (!toolBar || position < 0)
        return nullptr;
    const QList<QAction *> actions = toolBar->actions();
    return position < actions.size() ? actions.at(position) : nullptr;
}

void reorderToolBarActions(QToolBar *toolBar, const QList<QPair<QString, bool>> &order)
{
    if (!toolBar)
        return;
    // Actions that share a key are one tab of the stored order: its pair shows or hides all of
    // them, and they keep their tool-bar order next to each other. The positions of the pairs
    // after them move on by the extra actions placed.
    int extra = 0;
    for (int j = 0; j < order.size(); ++j) {
        const QString &key = order.at(j).first;
        QList<QAction *> matching;
        for (QAction *action : toolBar->actions()) {
            if (action->property("key").toString() == key) {
                matching.append(action);
                if (key.isEmpty())
                    break;
            }
        }
        if (matching.isEmpty())
            continue;
        int position = j + extra;
        for (QAction *action : qAsConst(matching)) {
            action->setVisible(order.at(j).second);
            action->setProperty("hidden", !order.at(j).second);
            const int index = toolBar->actions().indexOf(action);
            QAction *target = getToolBarAction(toolBar, position);
            if (index != position && target) {
                toolBar->removeAction(action);
                toolBar->insertAction(target, action);
            }
            ++position;
        }
        extra += matching.size() - 1;
    }
    const QList<QAction *> actions = toolBar->actions();
    for (int i = 0; i < actions.size(); ++i) {
        if (!actions.at(i)->property("first").toBool())
            continue;
        if (i != 0) {
            QAction *front = actions.first();
            toolBar->removeAction(actions.at(i));
            toolBar->insertAction(front, actions.at(i));
        }
        break;
    }
}

int findIndexForComboData(QComboBox *combo, const QVariant &value)
{
    if (!combo)
        return -1;
    for (int i = 0; i < combo->count(); ++i) {
        if (combo->itemData(i, Qt::UserRole) == value)
            return i;
    }
    return -1;
}

void clearLayout(QLayout *layout, bool deleteWidgets)
{
    if (!layout)
        return;
    while (QLayoutItem *item = layout->takeAt(0)) {
        if (deleteWidgets) {
            delete item->widget();
        } else if (QLayout *child = item->layout()) {
            clearLayout(child, false);
        }
        delete item;
    }
    layout->invalidate();
}

void setRTL(QWidget *widget)
{
    const bool rtl = QApplication::translate("QApplication", "QT_LAYOUT_DIRECTION") == QLatin1String("RTL");
    QApplication::setLayoutDirection(rtl ? Qt::RightToLeft : Qt::LeftToRight);
    if (widget)
        widget->setLayoutDirection(QApplication::layoutDirection());
}

void decorateSplitter(QSplitter *splitter)
{
    if (!splitter)
        return;
    splitter->setOpaqueResize(true);
    splitter->setChildrenCollapsible(false);
    splitter->setHandleWidth(7);
}

void decorateSplitterHandle(QSplitter *splitter, int handleIndex)
{
    if (!splitter)
        return;
    QSplitterHandle *handle = splitter->handle(handleIndex);
    if (!handle)
        return;
    auto *layout = new QHBoxLayout(handle);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    auto grip = [handle](int w, int h) {
        auto *frame = new QFrame(handle);
        frame->setFixedSize(w, h);
        frame->setFrameShape(QFrame::StyledPanel);
        return frame;
    };
    if (splitter->orientation() == Qt::Horizontal) {
        for (int i = 0; i < 3; ++i)
            layout->addWidget(grip(1, 30));
        return;
    }
    layout->addStretch();
    auto *column = new QVBoxLayout;
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < 3; ++i)
        column->addWidget(grip(30, 1));
    layout->addLayout(column);
    layout->addStretch();
}

void hideTab(QTabWidget *tabs, QWidget *page)
{
    if (!tabs || !page)
        return;
    const int index = tabs->indexOf(page);
    if (index >= 0)
        tabs->removeTab(index);
}

QPixmap toolBarLogo()
{
    const bool dark = ThemeManager::exists() && ThemeManager::instance()->dark();
    return loadPixmapFromResource(dark ? QStringLiteral(":/images/logo_small_dark.png")
                                       : QStringLiteral(":/images/logo_small.png"));
}

void showToolBarLogo(QLabel *label, int height)
{
    if (!label)
        return;
    const auto show = [label, height] {
        const QPixmap logo = toolBarLogo();
        label->setPixmap(height > 0 ? logo.scaledToHeight(height, Qt::SmoothTransformation) : logo);
    };
    show();
    if (ThemeManager::exists())
        QObject::connect(ThemeManager::instance(), &ThemeManager::changed, label, show);
}
