#pragma once

// Annotations placed on the picture of an ImageNotesWidget, in the picture's relative coordinates
// (0..1 across its drawn width and height). Items are owned by the widget (their QObject parent).
// Setters assign only a different value and signal it; the widget repaints.

#include <QColor>
#include <QObject>
#include <QPainterPath>
#include <QPointF>
#include <QRect>
#include <QVector>

class QPainter;

class ImageNoteItem : public QObject
{
    Q_OBJECT
    // Read-only: set by the constructor, so uidChanged is never emitted today.
    Q_PROPERTY(int uid READ uid NOTIFY uidChanged)
    Q_PROPERTY(bool selectable READ selectable WRITE setSelectable NOTIFY selectableChanged)
    Q_PROPERTY(bool selected READ selected WRITE setSelected NOTIFY selectedChanged)
    Q_PROPERTY(QColor penColor READ penColor WRITE setPenColor NOTIFY penColorChanged)
    Q_PROPERTY(QColor brushColor READ brushColor WRITE setBrushColor NOTIFY brushColorChanged)
    Q_PROPERTY(QColor selectedPenColor READ selectedPenColor WRITE setSelectedPenColor NOTIFY
                   selectedPenColorChanged)
    Q_PROPERTY(QColor selectedBrushColor READ selectedBrushColor WRITE setSelectedBrushColor NOTIFY
                   selectedBrushColorChanged)
    Q_PROPERTY(QPointF position READ position WRITE setPosition NOTIFY positionChanged)
    Q_PROPERTY(QRect rect READ rect WRITE setRect NOTIFY rectChanged)

public:
    ImageNoteItem(int uid, const QPointF &position, QObject *parent);

    int uid() const { return m_uid; }
    bool selectable() const { return m_selectable; }
    void setSelectable(bool on);
    bool selected() const { return m_selected; }
    void setSelected(bool on);
    QColor penColor() const { return m_penColor; }
    void setPenColor(const QColor &color);
    QColor brushColor() const { return m_brushColor; }
    void setBrushColor(const QColor &color);
    QColor selectedPenColor() const { return m_selectedPenColor; }
    void setSelectedPenColor(const QColor &color);
    QColor selectedBrushColor() const { return m_selectedBrushColor; }
    void setSelectedBrushColor(const QColor &color);
    QPointF position() const { return m_position; }
    void setPosition(const QPointF &position);
    QRect rect() const { return m_rect; }
    void setRect(const QRect &rect);

    virtual void calcRect(const QRect &frame, double scale, QPainter &painter) = 0;
    virtual void paint(QPainter &painter) = 0;
    virtual bool contains(const QPoint &point) const;

    // Offset of a relative point from the frame's top-left corner, in logical pixels.
    static QPoint scalePoint(const QPointF &point, const QRect &frame, double scale);

signals:
    void uidChanged();
    void selectableChanged();
    void selectedChanged();
    void penColorChanged();
    void brushColorChanged();
    void selectedPenColorChanged();
    void selectedBrushColorChanged();
    void positionChanged();
    void rectChanged();

private:
    int m_uid = -1;
    bool m_selectable = false;
    bool m_selected = false;
    QColor m_penColor;
    QColor m_brushColor;
    QColor m_selectedPenColor;
    QColor m_selectedBrushColor;
    QPointF m_position;
    QRect m_rect;
};

// A caption centred on its position, drawn in the widget's text colours.
class ImageNoteItemText : public ImageNoteItem
{
    Q_OBJECT

public:
    ImageNoteItemText(const QString &text, int uid, const QPointF &position, QObject *parent);

    QString text() const { return m_text; }
    void calcRect(const QRect &frame, double scale, QPainter &painter) override;
    void paint(QPainter &painter) override;

private:
    QString m_text;
};

// One step of an outline: 0 move to, 1 line to (x, y), 2 cubic to (c1, c2, end), in the unit square.
struct ImageNoteItemPathItem
{
    int type = 0;
    QVector<double> points;
};

// An outline over the whole picture, built once in unit coordinates and drawn through a scaling.
class ImageNoteItemPath : public ImageNoteItem
{
    Q_OBJECT

public:
    ImageNoteItemPath(const QVector<ImageNoteItemPathItem> &steps, int uid, QObject *parent);

    const QPainterPath &path() const { return m_path; }
    void calcRect(const QRect &frame, double scale, QPainter &painter) override;
    void paint(QPainter &painter) override;
    bool contains(const QPoint &point) const override;

private:
    QPainterPath m_path;
};
