/*
 * Copies a scan's lifestyle results into plain items that item() hands out by index, and
 * separately builds the sphere pictures, which need only a picture number and no loaded data.
 */
#include "lifestylewidget.h"

#include "lifestyleparams.h"

#include <QIcon>
#include <QPainter>

LifeStyleWidget::LifeStyleWidget(QWidget *parent)
    : QWidget(parent)
{
}

void LifeStyleWidget::load(const LifestyleParams *params)
{
    // Missing or unloaded results leave the items of an earlier load in place.
    if (!params || !params->loaded())
        return;
    m_items.clear();
    for (int i = 0; i < LifestyleParams::Count; ++i)
        m_items.append({ i + 1, params->title(i), params->value(i), params->status(i), params->color(i) });
    update();
}

LifeStyleItem LifeStyleWidget::item(int index) const
{
    // An index out of range gives a default item with picture number 0, which no loaded item has.
    return index >= 0 && index < m_items.size() ? m_items.at(index) : LifeStyleItem {};
}

QPixmap LifeStyleWidget::getSpherePixmap(int pictureNumber, const QSize &size, double devicePixelRatio,
                                         bool dark, bool hover)
{
    const QString path = QStringLiteral("://images/lifestyle/sphere_%1%2/icon%3.png")
                             .arg(dark ? QStringLiteral("dark") : QStringLiteral("white"),
                                  hover ? QStringLiteral("_hover") : QString())
                             .arg(pictureNumber);
    // The work is done in device pixels: 40 x 40 at a ratio of 2 gives 80 x 80. The ratio is set
    // on the finished pixmap, which then draws at 40 x 40 again; set earlier, it would scale the
    // painter's coordinates too.
    const QSize pixels = size * devicePixelRatio;
    QPixmap pixmap = QIcon(path).pixmap(pixels);
    if (pixmap.isNull()) {
        // Without the built-in picture the sphere is drawn as a plain disc.
        pixmap = QPixmap(pixels);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(dark ? QColor(0x55, 0x55, 0x55) : QColor(0xE7, 0xE7, 0xE7));
        painter.drawEllipse(QRectF(QPointF(0, 0), QSizeF(pixels)).adjusted(1, 1, -1, -1));
    } else if (pixmap.size() != pixels) {
        pixmap = pixmap.scaled(pixels, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    pixmap.setDevicePixelRatio(devicePixelRatio);
    return pixmap;
}
