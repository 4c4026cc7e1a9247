#pragma once

// The lifestyle spheres picture: the six lifestyle indices of a full scan as six sphere pictures
// placed around a body picture on a themed background. Each sphere shows its value in percent,
// a ring in the status colour when the value lies outside its norm band and, under the pointer,
// a bubble with its title; a click on a sphere emits its index. Everything is drawn by paintTo,
// for the screen, pictures and reports; the artwork is loaded once per file, power-of-two side,
// device pixel ratio and hover state and kept in the application's pixmap cache.

#include <QColor>
#include <QList>
#include <QPixmap>
#include <QPointF>
#include <QRect>
#include <QString>
#include <QWidget>

class DataFile;
class LifestyleParams;

struct LifeStyleItem
{
    // The sphere's square from the last painting.
    QRect rect;
    // The sphere's centre as fractions of the body picture's width and height.
    QPointF position;
    int pictureNumber = 0;
    QString title;
    double value = 0;
    bool hovered = false;
    // LifestyleParams::LifeStyleStatus: 0 below the norm band, 1 within it, 2 above it.
    int status = 0;
    QColor color;
};

class LifeStyleWidget : public QWidget
{
    Q_OBJECT
public:
    explicit LifeStyleWidget(QWidget *parent = nullptr);

    // Takes the scan's lifestyle results; false (and nothing changed) when it has none.
    bool load(const DataFile *file, const QString &legend = QString());
    bool load(const LifestyleParams *params);
    // A copy of the item; outside 0 to 5 an empty one.
    LifeStyleItem item(int index) const;
    int count() const { return m_items.size(); }

    void paintTo(QPainter &painter, const QRect &rect, bool dark);
    void paintItem(QPainter &painter, const LifeStyleItem &item, double devicePixelRatio, bool dark) const;

    // The body picture's place in the last painting.
    QRect bodyRect() const { return m_bodyRect; }
    // Where the title bubble of item index was drawn in the last painting (empty when none).
    QRect bubbleRect(int index) const;

    QPixmap getAsPicture(QSize size = QSize(-1, -1), double scale = 1.0);
    bool saveAsPicture(const QString &fileName, const QSize &size = QSize(-1, -1));

    static QPixmap getSpherePixmap(int pictureNumber, const QSize &size, double devicePixelRatio, bool dark,
                                   bool hover);
    static QPixmap getItemPixmap(const QString &path, const QSize &size, double devicePixelRatio, bool flag);
    // The side of the cached square for a size at a device pixel ratio: a power of two from 8 up.
    static int cachedSide(const QSize &size, double devicePixelRatio);
    // The text a sphere shows for its value: the rounded percentage, "49%" for 49.4, "50%" for 49.5.
    static QString valueText(double value);
    // The pixmap-cache key of a picture.
    static QString cacheKey(const QString &path, int side, double devicePixelRatio, bool flag);

signals:
    void clicked(int index);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    // The part of the widget to repaint when item index changes its hover state.
    QRect repaintRect(int index) const;

    QList<LifeStyleItem> m_items;
    QList<QRect> m_bubbles;
    QRect m_bodyRect;
};
