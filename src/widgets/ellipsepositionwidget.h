#pragma once

// Shows a device or finger image with the analysis ellipse and lets the user move its centre and
// drag its four axis ends; optionally shows the numbered sectors and the erase radius. It edits the
// ellipse of an EllipsePosSettings in place and keeps it inside the image.

#include "tsectorset.h"

#include <QImage>
#include <QPointF>
#include <QWidget>

#include <array>

class EllipsePosSettings;

class EllipsePositionWidget : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(bool changed READ changed WRITE setChanged NOTIFY changedChanged)
    Q_PROPERTY(bool showSectors READ showSectors WRITE setShowSectors NOTIFY showSectorsChanged)
    Q_PROPERTY(
        bool showEraseRadius READ showEraseRadius WRITE setShowEraseRadius NOTIFY showEraseRadiusChanged)

public:
    // Handle numbers: the two ends of axis A, the two ends of axis B, the centre; NoHandle for none.
    enum Handle
    {
        AxisAEnd = 0,
        AxisAOppositeEnd = 1,
        AxisBEnd = 2,
        AxisBOppositeEnd = 3,
        Centre = 4,
        NoHandle = 5
    };

    EllipsePositionWidget(EllipsePosSettings *settings, QSize imageSize, QWidget *parent = nullptr);

    QSize sizeHint() const override;
    QSize widgetSize() const;

    bool changed() const { return m_changed; }
    void setChanged(bool on);
    bool showSectors() const { return m_showSectors; }
    void setShowSectors(bool on);
    bool showEraseRadius() const { return m_showEraseRadius; }
    void setShowEraseRadius(bool on);

    void setImage(const QImage &image);
    QImage image() const { return m_image; }
    double getZoom() const { return m_zoom; }
    void setZoom(double zoom);
    void setSectors(const TSectorSet &sectors);

    // Pulls the ellipse inside the image, keeping a margin of 10 image pixels.
    void fixEllipseCenter();
    // Recomputes the five handles from the ellipse.
    void setTrackPoints();
    // The handle whose square of half-side 4 image pixels holds the widget point, else NoHandle.
    int findTrackPoint(double x, double y) const;
    // Moves the dragged handle to p (image pixels) and changes the ellipse accordingly.
    void moveTrackPoint(QPointF p);
    int draggedHandle() const { return m_dragged; }
    void setDraggedHandle(int handle) { m_dragged = handle; }
    QPointF trackPoint(int handle) const { return m_handles.at(size_t(handle)); }

    // Draws the image, the erase radius, the sectors, the ellipse and the handles into rect.
    // dark: the dark theme's colours (sector numbers in a light red instead of the rays' red).
    void paintTo(QPainter &painter, const QRect &rect, bool dark = false) const;

    static constexpr int EdgeMargin = 10;
    static constexpr double HandleRadius = 2.0;

public slots:
    void resetEllipse();

signals:
    void changedChanged();
    void showSectorsChanged();
    void showEraseRadiusChanged();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private slots:
    void ellipseChanged();

private:
    void updateHoverCursor(const QPoint &position);

    bool m_changed = false;
    bool m_showSectors = false;
    bool m_showEraseRadius = true;
    QImage m_image;
    double m_zoom = 1.0;
    EllipsePosSettings *m_settings = nullptr;
    TSectorSet m_sectors;
    std::array<QPointF, 5> m_handles {};
    int m_dragged = NoHandle;
};
