#pragma once

// A zoomable picture on which the user paints freehand strokes with a round brush of a chosen
// colour and width; every stroke is one step of the widget's undo stack (at most 50 steps). The
// finger image editor paints grey levels and takes back an 8-bit grey image.

#include <QImage>
#include <QWidget>

#include <memory>

class ImageAreaWidgetPrivate;
class ImageUndoCommand;
class QUndoStack;

class ImageAreaWidget : public QWidget
{
    Q_OBJECT

public:
    explicit ImageAreaWidget(QWidget *parent = nullptr);
    ~ImageAreaWidget() override;

    QSize sizeHint() const override;

    void setImage(const QImage &image);
    QImage getImage() const;
    // An 8-bit indexed grey image whose pixels are the blue channel of the picture; null when empty.
    QImage getIndexedImage() const;
    bool getChanged() const;

    QColor getPaintColor() const;
    int getBrushSize() const;
    double getZoom() const;
    void setZoom(double zoom);

    // The radius in screen pixels of the brush outline that follows the pointer.
    static int outlineRadius(int brushSize, double zoom);
    // The screen size of a picture at a zoom, rounding halves away from zero.
    static QSize zoomedSize(const QSize &imageSize, double zoom);

    // Draws the picture and the brush outline with the widget's origin at rect's top-left corner.
    void paintTo(QPainter &painter, const QRect &rect) const;

    QUndoStack *undoStack = nullptr;

public slots:
    void setBrushSize(int size);
    void setPaintColor(const QColor &color);

signals:
    void changed();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    friend class ImageUndoCommand;
    // Puts back a picture of an undo step as it is, refits the widget and repaints.
    void restoreImage(const QImage &image);
    void paintSegment();

    std::unique_ptr<ImageAreaWidgetPrivate> d;
};
