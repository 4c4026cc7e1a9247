/*
 * Paints item view rows without the focus frame and can add a progress icon at the row's trailing
 * edge. paint() hands a copy of its option to defaultPaint(), which draws the row first and the
 * icon over it. The percentage comes from one installed callback shared by the delegates; without
 * it no icon is drawn.
 */
#include "nofocusdelegate.h"

#include "installedvalue.h"
#include "thememanager.h"
#include "utilsgui.h"

#include <QPainter>

#include <cmath>

NoFocusDelegate::NoFocusDelegate(QWidget *parent, bool drawProgress)
    : IsolatingItemDelegate(parent)
    , m_drawProgress(drawProgress)
{
}

void NoFocusDelegate::setProgressSource(ProgressSource source)
{
    InstalledValue<NoFocusDelegate, ProgressSource>::set(std::move(source));
}

void NoFocusDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                            const QModelIndex &index) const
{
    QStyleOptionViewItem copy(option);
    defaultPaint(painter, copy, index);
}

void NoFocusDelegate::defaultPaint(QPainter *painter, QStyleOptionViewItem &option,
                                   const QModelIndex &index) const
{
    // This changes the caller's option, which is why paint() passes a copy.
    option.state &= ~QStyle::State_HasFocus;
    QStyledItemDelegate::paint(painter, option, index);
    if (m_drawProgress)
        drawProgressIcon(painter, qobject_cast<QWidget *>(parent()), option, index);
}

void NoFocusDelegate::drawProgressIcon(QPainter *painter, QWidget *widget, const QStyleOptionViewItem &option,
                                       const QModelIndex &index)
{
    if (!painter)
        return;
    const ProgressSource source = InstalledValue<NoFocusDelegate, ProgressSource>::get();
    if (!source)
        return;
    const int percent = source(index);
    if (percent < 0)
        return;
    const bool selected = option.state & QStyle::State_Selected;
    const bool light = selected || (ThemeManager::exists() && ThemeManager::instance()->dark());
    const QPixmap icon = getDownloadIcon(widget, 16, percent, light);
    // The pixmap's width is in device pixels: 32 at ratio 2 takes 16 in layout units.
    const int iconWidth = int(std::ceil(icon.width() / icon.devicePixelRatio()));
    const QRect rect = option.rect;
    const int x = option.direction == Qt::RightToLeft ? rect.left() + 2 : rect.right() - iconWidth - 2;
    // For a row from 0 to 19 this gives 9 - 7 = 2, so a 16-pixel icon fills 2 to 17.
    const int y = (rect.top() + rect.bottom()) / 2 - 7;
    painter->drawPixmap(x, y, icon);
}
