/*
 * Manages one picture that is printed in a strip along the page: its size in millimetres, its
 * settings and its drawing. margins() tells how much room the picture takes, and paint() scales it
 * into m_cache and asks placement() where it goes within the margins the caller passes.
 * setImage(), load() and save() share the m_imageChanged flag, by which only a picture replaced
 * since loading is written back.
 */
#include "pageelement.h"

#include "appconfig.h"
#include "pagemetrics.h"
#include "picturestrings.h"

#include <QPaintDevice>
#include <QPainter>
#include <QtMath>

PageElement::PageElement(const QString &name)
    : m_name(name)
{
}

void PageElement::setImage(const QImage &image)
{
    // A deep copy, so the element does not depend on a pixel buffer owned by the caller.
    m_image = image.copy();
    // paint() tells a stale cache by its size alone, so a new picture of equal size would
    // otherwise show the old one.
    m_cache = QImage();
    m_imageChanged = true;
    if (m_image.isNull())
        m_sizemm = QSizeF(0, 0);
}

// An element of 30 x 20 at top right gives a right margin of 30 and a top margin of 20. Centre
// flags add nothing.
QMarginsF PageElement::marginsFor(Qt::Alignment pagePos, const QSizeF &size)
{
    QMarginsF result;
    if (pagePos & Qt::AlignLeft)
        result.setLeft(size.width());
    if (pagePos & Qt::AlignRight)
        result.setRight(size.width());
    if (pagePos & Qt::AlignTop)
        result.setTop(size.height());
    if (pagePos & Qt::AlignBottom)
        result.setBottom(size.height());
    return result;
}

QMarginsF PageElement::margins() const
{
    if (m_image.isNull())
        return QMarginsF();
    return marginsFor(m_pagePos, m_sizemm);
}

QMarginsF PageElement::marginsPx() const
{
    if (m_image.isNull())
        return QMarginsF();
    return marginsFor(
        m_pagePos,
        QSizeF(PageMetrics::mmToPx(m_sizemm.width(), true), PageMetrics::mmToPx(m_sizemm.height(), false)));
}

void PageElement::load(const QString &prefix)
{
    if (prefix.isEmpty()) {
        setImage(QImage());
    } else if (AppConfig::instance()->isLoaded()) {
        // Without a settings file the current values stand.
        AppConfig *config = AppConfig::instance();
        config->beginGroup(groupName(prefix));
        const QVariant size = config->value(QStringLiteral("size"), m_sizemm);
        if (size.canConvert<QSizeF>())
            m_sizemm = size.toSizeF();
        m_alignment = Qt::Alignment(config->intValue(QStringLiteral("alignment"), int(m_alignment)));
        m_pagePos = Qt::Alignment(config->intValue(QStringLiteral("pagepos"), int(m_pagePos)));
        // Comes after the size, because setImage() resets the size to zero for a null picture.
        setImage(config->imageValue(QStringLiteral("picture"), m_image));
        config->endGroup();
    }
    // setImage() raised the flag; clearing it keeps save() from writing back a picture just read.
    m_imageChanged = false;
}

void PageElement::save(const QString &prefix) const
{
    if (prefix.isEmpty())
        return;
    AppConfig *config = AppConfig::instance();
    config->beginGroup(groupName(prefix));
    if (m_imageChanged) {
        // An empty string replaces the stored picture, so a removed one does not return on the
        // next load.
        if (m_image.isNull())
            config->setValue(QStringLiteral("picture"), QString());
        else
            config->setImage(QStringLiteral("picture"), m_image, "PNG");
    }
    config->setValue(QStringLiteral("size"), m_sizemm);
    config->setValue(QStringLiteral("alignment"), int(m_alignment));
    config->setValue(QStringLiteral("pagepos"), int(m_pagePos));
    config->endGroup();
}

// First finds the strip, then aligns the picture in it. On a 600 x 800 page at the origin with
// margins of 20 left and right and 80 at the top, a top-centre strip spans x 20 to 580 and y 0 to
// 80. A 100 x 40 picture aligned right and vertically centred lands at (480, 20).
QPointF PageElement::placement(const QRectF &pageRect, const QMarginsF &margins, Qt::Alignment pagePos,
                               Qt::Alignment alignment, const QSizeF &drawn)
{
    double left = pageRect.left();
    double right = pageRect.left() + pageRect.width();
    if (pagePos & Qt::AlignLeft)
        right = left + margins.left();
    if (pagePos & Qt::AlignRight) {
        left = pageRect.left() + pageRect.width() - margins.right();
        right = pageRect.left() + pageRect.width();
    }
    if (pagePos & Qt::AlignHCenter) {
        left += margins.left();
        right -= margins.right();
    }
    double top = pageRect.top();
    double bottom = pageRect.top() + pageRect.height();
    if (pagePos & Qt::AlignTop)
        bottom = top + margins.top();
    if (pagePos & Qt::AlignBottom) {
        top = pageRect.top() + pageRect.height() - margins.bottom();
        bottom = pageRect.top() + pageRect.height();
    }
    if (pagePos & Qt::AlignVCenter) {
        top += margins.top();
        bottom -= margins.bottom();
    }

    double x = left;
    if (alignment & Qt::AlignHCenter)
        x = left + (right - left - drawn.width()) / 2;
    else if (alignment & Qt::AlignRight)
        x = right - drawn.width();
    double y = top;
    if (alignment & Qt::AlignVCenter)
        y = top + (bottom - top - drawn.height()) / 2;
    else if (alignment & Qt::AlignBottom)
        y = bottom - drawn.height();
    return QPointF(qRound(x), qRound(y));
}

void PageElement::paint(QPainter *painter, const QRectF &pageRect, const QMarginsF &margins)
{
    if (!painter || m_image.isNull() || m_sizemm.width() <= 0 || m_sizemm.height() <= 0)
        return;
    const double w = PageMetrics::mmToPx(m_sizemm.width(), true);
    const double h = PageMetrics::mmToPx(m_sizemm.height(), false);

    double ratio = 1;
    if (QPaintDevice *device = painter->device())
        ratio = qMax(1.0, device->devicePixelRatioF());
    const QTransform transform = painter->transform();
    double scale = ratio;
    if (transform.m11() > 1 && transform.m22() > 1) {
        // With a box 100 wide, a picture of 250 pixels and a zoom of 4, 400 exceeds 250 and the
        // scale drops to 3. The height is then tested with the scale already lowered.
        scale = qMax(qMax(transform.m11(), transform.m22()), ratio);
        // No larger than the smallest whole multiple of the box that reaches the picture's pixels.
        if (w * scale > m_image.width())
            scale = std::ceil(m_image.width() / w);
        if (h * scale > m_image.height())
            scale = std::ceil(m_image.height() / h);
    }

    const QSize wanted(int(w * scale), int(h * scale));
    if (wanted.isEmpty())
        return;
    const QSize fitted = m_image.size().scaled(wanted, Qt::KeepAspectRatio);
    if (fitted != m_cache.size()) {
        m_cache = m_image.scaled(wanted, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        m_cache.setDevicePixelRatio(ratio);
    }
    // Dividing by the scale leads back from cache pixels to painter units: 300 pixels at scale 3
    // are drawn 100 wide.
    const QSizeF drawn(qRound(m_cache.width() / scale), qRound(m_cache.height() / scale));
    const QPointF topLeft = placement(pageRect, margins, m_pagePos, m_alignment, drawn);
    painter->drawImage(QRectF(topLeft, drawn), m_cache);
}
