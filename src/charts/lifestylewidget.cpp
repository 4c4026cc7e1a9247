/*
 * Paints a background, a body figure and percentage spheres around it, and handles hovering and
 * clicks on the spheres. load copies a scan's results into m_items; paintTo then computes each
 * sphere's rectangle and title bubble, and the mouse handlers test against the rectangles of the
 * last paint. They set the hover flags, which choose the sphere's picture and bubble at the next
 * paint. Artwork passes through QPixmapCache twice, first at a power-of-two side and then at the
 * exact device size.
 */
#include "lifestylewidget.h"

#include "datafile.h"
#include "lifestyleparams.h"
#include "thememanager.h"
#include "utilsgui.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPixmapCache>
#include <QStyle>
#include <QStyleOption>

#include <cmath>

// Outside any namespace: the resource's registration function is declared where this is expanded.
static void registerLifestyleArtwork()
{
    // When a resource is linked from a static library, the linker can drop its registration unless
    // it is called explicitly.
    Q_INIT_RESOURCE(lifestyleartwork);
}

namespace {

constexpr int LifestyleCacheLimit = 128 * 1024; // kilobytes

void ensureLifestyleArtwork()
{
    // The static initialiser runs once, so both the constructor and getItemPixmap can call this
    // freely.
    static const bool registered = [] {
        registerLifestyleArtwork();
        return true;
    }();
    Q_UNUSED(registered);
}

// Draws a cached artwork picture into target. The artwork is kept at power-of-two sides; a copy
// scaled to the exact device size is kept beside it, so a repaint is a plain copy, not a scaling.
void drawLifestylePixmap(QPainter &painter, const QRect &target, const QPixmap &pixmap, double ratio)
{
    // Artwork that could not be loaded arrives as a null pixmap and is simply not drawn.
    if (pixmap.isNull() || target.isEmpty())
        return;
    // A target of 100 x 100 at ratio 1.5 needs 150 x 150 device pixels, while its artwork is kept
    // at side 256, so a copy of 150 is made.
    const QSize device(qRound(target.width() * ratio), qRound(target.height() * ratio));
    if (pixmap.size() == device) {
        painter.drawPixmap(target, pixmap);
        return;
    }
    // The pixmap's own cache key stands for its content, so each artwork picture gets separate
    // exact copies.
    const QString key = QStringLiteral("__lifestyle_exact_%1_%2x%3")
                            .arg(pixmap.cacheKey())
                            .arg(device.width())
                            .arg(device.height());
    QPixmap exact;
    if (!QPixmapCache::find(key, &exact)) {
        exact = pixmap.scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        exact.setDevicePixelRatio(ratio);
        QPixmapCache::insert(key, exact);
    }
    painter.drawPixmap(target, exact);
}

QString lifestyleThemeWord(bool dark)
{
    return dark ? QStringLiteral("dark") : QStringLiteral("white");
}

} // namespace

LifeStyleWidget::LifeStyleWidget(QWidget *parent)
    : QWidget(parent)
{
    ensureLifestyleArtwork();
    // The artwork of one full-screen picture takes some 40 MB of pixmaps; Qt's default cache of
    // 10 MB would drop and rebuild them on every repaint.
    if (QPixmapCache::cacheLimit() < LifestyleCacheLimit)
        QPixmapCache::setCacheLimit(LifestyleCacheLimit);
    // Sphere centres as fractions of the body picture's width and height, in the order of the
    // sphere indexes. LifestyleParams::Count must not exceed the number of entries.
    static const QPointF positions[]
        = { { 0.09, 0.17 }, { 0.91, 0.17 }, { 0.01, 0.50 }, { 0.99, 0.50 }, { 0.09, 0.83 }, { 0.91, 0.83 } };
    for (int i = 0; i < LifestyleParams::Count; ++i) {
        LifeStyleItem item;
        item.position = positions[i];
        // The icon files are numbered from 1, the items from 0.
        item.pictureNumber = i + 1;
        item.status = LifestyleParams::Normal;
        item.color = Qt::black;
        m_items.append(item);
        // Kept parallel to m_items: paintTo and repaintRect use one index for both lists.
        m_bubbles.append(QRect());
    }
    setAutoFillBackground(false);
    // Without tracking, move events come only while a button is held, and hovering would not work.
    setAttribute(Qt::WA_MouseTracking, true);
}

bool LifeStyleWidget::load(const DataFile *file, const QString &)
{
    return file && load(file->lifestyleParams());
}

// On missing or unloaded data the previous results stay and false is returned. Rectangles and
// hover flags are left alone, since they belong to painting and the mouse.
bool LifeStyleWidget::load(const LifestyleParams *params)
{
    if (!params || !params->loaded())
        return false;
    for (int i = 0; i < m_items.size(); ++i) {
        m_items[i].title = params->title(i);
        m_items[i].value = params->value(i);
        m_items[i].status = params->status(i);
        m_items[i].color = params->color(i);
    }
    update();
    return true;
}

LifeStyleItem LifeStyleWidget::item(int index) const
{
    return index >= 0 && index < m_items.size() ? m_items.at(index) : LifeStyleItem {};
}

QRect LifeStyleWidget::bubbleRect(int index) const
{
    return index >= 0 && index < m_bubbles.size() ? m_bubbles.at(index) : QRect();
}

int LifeStyleWidget::cachedSide(const QSize &size, double devicePixelRatio)
{
    const int m = int(std::max(size.width() * devicePixelRatio, size.height() * devicePixelRatio));
    int side = 8;
    while (side < m)
        side *= 2;
    return side;
}

QString LifeStyleWidget::cacheKey(const QString &path, int side, double devicePixelRatio, bool flag)
{
    // The ratio is part of the key: the same side reached at another ratio must not hand out a
    // pixmap that claims the wrong ratio.
    return QStringLiteral("__lifestyle_%1_%2_%3_%4")
        .arg(path)
        .arg(side)
        .arg(flag ? 1 : 0)
        .arg(devicePixelRatio);
}

QPixmap LifeStyleWidget::getItemPixmap(const QString &path, const QSize &size, double devicePixelRatio,
                                       bool flag)
{
    ensureLifestyleArtwork();
    const int side = cachedSide(size, devicePixelRatio);
    const QString key = cacheKey(path, side, devicePixelRatio, flag);
    QPixmap pixmap;
    if (QPixmapCache::find(key, &pixmap))
        return pixmap;
    const QPixmap loaded(path);
    // A failed load is not cached, so the next call tries the file again.
    if (loaded.isNull())
        return QPixmap();
    // Only the longer side reaches the full length; artwork that is not square keeps its
    // proportions.
    pixmap = loaded.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    QPixmapCache::insert(key, pixmap);
    return pixmap;
}

QPixmap LifeStyleWidget::getSpherePixmap(int pictureNumber, const QSize &size, double devicePixelRatio,
                                         bool dark, bool hover)
{
    // Picture 3, dark and hovered, gives sphere_dark_hover/icon3.png.
    const QString path = QStringLiteral("://images/lifestyle/sphere_%1%2/icon%3.png")
                             .arg(lifestyleThemeWord(dark), hover ? QStringLiteral("_hover") : QString())
                             .arg(pictureNumber);
    return getItemPixmap(path, size, devicePixelRatio, hover);
}

// The theme is an argument, not read from the application, so that getAsPicture can paint light
// artwork while the screen is dark. Each call overwrites the stored rectangles that the mouse
// handlers use.
void LifeStyleWidget::paintTo(QPainter &painter, const QRect &rect, bool dark)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    const double ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    const QString theme = lifestyleThemeWord(dark);

    const QPixmap background = getItemPixmap(QStringLiteral("://images/lifestyle/bg_%1.png").arg(theme),
                                             rect.size(), ratio, false);
    drawLifestylePixmap(painter, rect, background, ratio);

    // At a height of 600 the limit is 780: a width of 800 takes the expanded body, 750 the
    // ordinary one.
    const QString bodyPath = rect.width() > 1.3 * rect.height()
        ? QStringLiteral("://images/lifestyle/body_%1_fullexpand.png").arg(theme)
        : QStringLiteral("://images/lifestyle/body_%1.png").arg(theme);
    const QPixmap body = getItemPixmap(bodyPath, QSize(rect.height(), rect.height()), ratio, false);
    // Only the proportions of the pixmap's size matter here. Keeping a quarter of the height free
    // in the width leaves an eighth on either side, the radius of the largest sphere, so the outer
    // spheres are not cut off.
    const QSize bodySize = body.isNull()
        ? QSize(rect.height(), rect.height())
        : body.size().scaled(rect.width() - int(0.25 * rect.height()), rect.height(), Qt::KeepAspectRatio);
    const int ox = rect.left() + (rect.width() - bodySize.width()) / 2;
    const int oy = rect.top() + (rect.height() - bodySize.height()) / 2;
    m_bodyRect = QRect(QPoint(ox, oy), bodySize);
    drawLifestylePixmap(painter, m_bodyRect, body, ratio);

    const int sphere = int(0.25 * bodySize.height());
    QFont font = this->font();
    font.setStyleStrategy(QFont::PreferAntialias);
    // A pixel size must be positive, so tiny widgets fall back to 1; a sphere of 200 gives 20.
    font.setPixelSize(sphere / 10 >= 2 ? sphere / 10 : 1);
    painter.setFont(font);
    for (int i = 0; i < m_items.size(); ++i) {
        LifeStyleItem &item = m_items[i];
        // The fraction marks the centre, hence half a sphere is taken off. In a body 400 wide
        // starting at x = 100, position 0.91 and a sphere of 100 give a left edge of 364 + 100 -
        // 50 = 414.
        item.rect = QRect(int(item.position.x() * bodySize.width() + ox - sphere / 2),
                          int(item.position.y() * bodySize.height() + oy - sphere / 2), sphere, sphere);
        paintItem(painter, item, ratio, dark);
        // Cleared first, so a sphere no longer hovered keeps no bubble.
        m_bubbles[i] = QRect();
        if (item.hovered && !item.title.isEmpty()) {
            const int f = painter.font().pixelSize();
            const QRect r = item.rect;
            const QRect t = painter.boundingRect(
                QRect(QPoint(r.left(), r.bottom() - f - 16), QPoint(r.right(), r.bottom() - 1)),
                Qt::TextWordWrap | Qt::AlignHCenter, item.title);
            const int h = (f + 16) / 2;
            // The same geometry as in paintItem, which draws the bubble; both must change
            // together, or repaintRect would clear the wrong area.
            m_bubbles[i] = QRect(t.left() - h - 4, t.top() - 4, t.right() - t.left() + 2 * h + 9,
                                 t.bottom() - t.top() + 17);
        }
    }
    painter.restore();
}

// Expects the font that paintTo has set on the painter, since the title and value positions derive
// from its pixel size.
void LifeStyleWidget::paintItem(QPainter &painter, const LifeStyleItem &item, double devicePixelRatio,
                                bool dark) const
{
    const QRect r = item.rect;
    const QPixmap picture
        = getSpherePixmap(item.pictureNumber, r.size(), devicePixelRatio, dark, item.hovered);
    drawLifestylePixmap(painter, r, picture, devicePixelRatio);

    if (item.status != LifestyleParams::Normal) {
        // The ring's inset grows with the sphere: a width of 200 gives k = 11, so the ring lies 13
        // pixels inside the square.
        const int k = (r.width() * 41) / 744;
        painter.setPen(QPen(item.color, 3));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(
            QRect(QPoint(r.left() + k + 2, r.top() + k + 2), QPoint(r.right() - k - 2, r.bottom() - k - 2)));
    }

    const int f = painter.font().pixelSize();
    if (!item.title.isEmpty() && item.hovered) {
        // The title wraps at the sphere's width and starts near its lower edge, so a long one
        // grows downwards beyond the sphere.
        const QRect t = painter.boundingRect(
            QRect(QPoint(r.left(), r.bottom() - f - 16), QPoint(r.right(), r.bottom() - 1)),
            Qt::TextWordWrap | Qt::AlignHCenter, item.title);
        const int h = (f + 16) / 2;
        const int left = t.left() - h - 4;
        const int top = t.top() - 4;
        const int w0 = t.right() - t.left() + 2 * h + 9;
        const int h0 = t.bottom() - t.top() + 17;
        painter.setPen(Qt::NoPen);
        // Four nested outlines with alpha 1, 3, 5 and 7, each a pixel further in, add up to a soft
        // shadow. The white bubble is then drawn 4 pixels inside the outermost.
        for (int k = 0; k < 4; ++k) {
            const int radius = (h0 - 2 * k) / 2 + 4 - k;
            painter.setBrush(QColor(0, 0, 0, 1 + 2 * k));
            painter.drawRoundedRect(QRect(left + k, top + k, w0 - 2 * k, h0 - 2 * k), radius, radius);
        }
        painter.setBrush(Qt::white);
        painter.drawRoundedRect(QRect(left + 4, top + 4, w0 - 8, h0 - 8), (h0 - 8) / 2, (h0 - 8) / 2);
        painter.setPen(Qt::black);
        painter.drawText(QRect(QPoint(t.left() - h, t.top()), QPoint(t.right() + h, t.bottom() + 8)),
                         Qt::TextWordWrap | Qt::AlignCenter, item.title);
    }

    // The window text of the colours painted: the screen's, or the light theme's for a picture.
    painter.setPen(ThemeManager::paletteFor(this, dark).color(QPalette::WindowText));
    // On a hovered sphere the value moves up to end where the bubble's outer edge begins, at
    // r.bottom() - f - 20.
    const int bottom = r.bottom() - f - (item.hovered ? 20 : 4);
    painter.drawText(QRect(r.topLeft(), QPoint(r.right(), bottom)), Qt::AlignBottom | Qt::AlignHCenter,
                     valueText(item.value));
}

// Rounds to a whole percentage: 66.4 becomes 66% and 66.5 becomes 67%.
QString LifeStyleWidget::valueText(double value)
{
    return QString::number(qRound(value)) + QLatin1Char('%');
}

QRect LifeStyleWidget::repaintRect(int index) const
{
    // The bubble may reach beyond the sphere's square; its last place is repainted with it.
    const LifeStyleItem &item = m_items.at(index);
    // The place of a new bubble is known only after painting, so it is estimated: a sphere of 120
    // adds 40 pixels left, right and below.
    const int reach = qMax(16, item.rect.height() / 3);
    return item.rect.adjusted(-reach, -2, reach, reach).united(m_bubbles.at(index).adjusted(-2, -2, 2, 2));
}

void LifeStyleWidget::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint pos = event->localPos().toPoint();
    for (int i = 0; i < m_items.size(); ++i) {
        LifeStyleItem &item = m_items[i];
        const bool inside = item.rect.contains(pos);
        // Only a crossing of the sphere's edge changes the flag and requests a repaint, limited to
        // that sphere's area.
        if (inside != item.hovered) {
            item.hovered = inside;
            update(repaintRect(i));
        }
    }
    event->accept();
}

void LifeStyleWidget::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        const QPoint pos = event->localPos().toPoint();
        for (int i = 0; i < m_items.size(); ++i) {
            if (m_items.at(i).rect.contains(pos)) {
                emit clicked(i);
                // One click reports one sphere, the lowest index where two overlap.
                break;
            }
        }
    }
    event->accept();
}

// No move event follows once the pointer is outside, so the remaining hover flag has to be cleared
// here.
void LifeStyleWidget::leaveEvent(QEvent *event)
{
    for (int i = 0; i < m_items.size(); ++i) {
        if (m_items.at(i).hovered) {
            m_items[i].hovered = false;
            update(repaintRect(i));
        }
    }
    event->accept();
}

void LifeStyleWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QStyleOption option;
    option.initFrom(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
    // Without a theme manager the light artwork is used.
    paintTo(painter, contentsRect(), ThemeManager::exists() && ThemeManager::instance()->dark());
}

QPixmap LifeStyleWidget::getAsPicture(QSize size, double scale)
{
    // A negative side, as in a default QSize, selects the standard size.
    if (size.width() < 0 || size.height() < 0)
        size = QSize(650, 400);
    QPixmap pixmap = blankPicture(size, scale);
    QPainter painter(&pixmap);
    paintTo(painter, QRect(QPoint(0, 0), size), false);
    painter.end();
    // The picture left the spheres placed for its own size: painted again on screen at once, so
    // the next click or hover hits the spheres where they are shown.
    repaint();
    return pixmap;
}

// Writes a PNG at scale 1 and returns whether saving succeeded.
bool LifeStyleWidget::saveAsPicture(const QString &fileName, const QSize &size)
{
    return getAsPicture(size, 1.0).save(fileName, "PNG");
}
