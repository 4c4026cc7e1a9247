#pragma once

// A picture printed in the margins of every report page (logo, header, footer). It keeps its
// settings in the group "<prefix>_<name>", tells the report printer how much margin it needs and
// paints itself from a copy scaled for the device it was last painted on. GUI thread only.

#include <QImage>
#include <QMarginsF>
#include <QRectF>
#include <QSizeF>
#include <QString>

class QPainter;

class PageElement
{
public:
    explicit PageElement(const QString &name);

    QString name() const { return m_name; }
    Qt::Alignment pagePos() const { return m_pagePos; }
    void setPagePos(Qt::Alignment pagePos) { m_pagePos = pagePos; }
    Qt::Alignment alignment() const { return m_alignment; }
    void setAlignment(Qt::Alignment alignment) { m_alignment = alignment; }
    QSizeF sizemm() const { return m_sizemm; }
    void setSizemm(const QSizeF &size) { m_sizemm = size; }
    QImage image() const { return m_image; }
    // A null picture also makes the size 0 x 0 mm.
    void setImage(const QImage &image);
    bool imageChanged() const { return m_imageChanged; }
    // The scaled copy, for checks of when it is rebuilt.
    QImage cache() const { return m_cache; }
    void clearCache() { m_cache = QImage(); }

    QMarginsF margins() const;
    QMarginsF marginsPx() const;

    void load(const QString &prefix);
    void save(const QString &prefix) const;

    void paint(QPainter *painter, const QRectF &pageRect, const QMarginsF &margins);

    // The margins a picture of this size needs at the given page position.
    static QMarginsF marginsFor(Qt::Alignment pagePos, const QSizeF &size);
    // Where a picture of the drawn size goes on the page: its margin strip by pagePos, its place
    // inside the strip by alignment, rounded to whole pixels.
    static QPointF placement(const QRectF &pageRect, const QMarginsF &margins, Qt::Alignment pagePos,
                             Qt::Alignment alignment, const QSizeF &drawn);

private:
    QString groupName(const QString &prefix) const { return prefix + QLatin1Char('_') + m_name; }

    QString m_name;
    Qt::Alignment m_pagePos = Qt::AlignTop | Qt::AlignLeft;
    Qt::Alignment m_alignment = Qt::AlignCenter;
    QSizeF m_sizemm { -1, -1 };
    QImage m_image;
    QImage m_cache;
    bool m_imageChanged = false;
};
