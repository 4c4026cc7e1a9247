#pragma once

// A round magnifying glass: a frameless tool window that floats over the zoom widget and shows the
// owner's content, rendered enlarged by the zoom factor into a pixmap, around the pointer. Mouse
// events pass through to the widget beneath.

#include <QPixmap>
#include <QPointer>
#include <QWidget>

class LensWidget : public QWidget
{
    Q_OBJECT
public:
    explicit LensWidget(QWidget *parent = nullptr);

    void setZoomFactor(int factor) { m_zoomFactor = factor; }
    int zoomFactor() const { return m_zoomFactor; }
    void setZoomWidget(QWidget *widget) { m_zoomWidget = widget; }
    void setPixmap(const QPixmap &pixmap) { m_pixmap = pixmap; }
    // p in the zoom widget's coordinates; clamped to its contents rectangle.
    void setZoomPoint(const QPoint &p);
    QPoint zoomPosition() const { return m_zoomPosition; }

    // Window colour, the magnified pixmap around the zoom position and the three rings.
    void paintTo(QPainter &painter, const QRect &rect);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QPixmap m_pixmap;
    QPoint m_zoomPosition;
    QPoint m_lastPoint { -1, -1 };
    QPoint m_lastGlobal;
    int m_zoomFactor = 2;
    QPointer<QWidget> m_zoomWidget;
};
