#pragma once

// The drawing area of the finger image editor: shows an 8-bit grey picture scaled to fit and
// lets the user erase glow with a round brush (pixels under it become 0). The edited picture is
// always an 8-bit indexed image with the grey colour table.

#include <QImage>
#include <QWidget>

class ImageAreaWidget : public QWidget
{
    Q_OBJECT

public:
    explicit ImageAreaWidget(QWidget *parent = nullptr);

    void setImage(const QImage &image);
    QImage getIndexedImage() const { return m_image; }
    bool isModified() const { return m_modified; }

    int brushRadius() const { return m_brushRadius; }
    void setBrushRadius(int radius) { m_brushRadius = qMax(1, radius); }
    // Clears the pixels within the brush radius of a point given in image coordinates.
    void erase(const QPoint &imagePoint);

    QSize sizeHint() const override;

    // Any picture as an 8-bit indexed image whose index is its grey level (grey colour table).
    static QImage toGreyIndexed(const QImage &image);

signals:
    void edited();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    QRect imageRect() const;
    QPoint toImage(const QPoint &widgetPoint) const;

    QImage m_image;
    int m_brushRadius = 6;
    bool m_modified = false;
};
