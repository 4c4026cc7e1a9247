#pragma once

// One SVG picture scaled into the widget with two kinds of annotation: a column of value labels at
// the right edge, each optionally tied by a leader line to a point of the picture, and note items
// (captions, outlines) in the picture's relative coordinates. The dental and spine charts only fill
// picture, items and labels; drawing, hit testing, selection and pictures live here. Hit tests use
// the geometry of the last paint.

#include <QColor>
#include <QList>
#include <QPixmap>
#include <QPointF>
#include <QRect>
#include <QWidget>

class ImageNoteItem;

struct ImageNoteValue
{
    QString text;
    QColor color;
    QColor markColor;
    QPointF point;
    bool selected = false;
    QRect rect;
};

class ImageNotesWidget : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int margin READ margin WRITE setMargin NOTIFY marginChanged)
    Q_PROPERTY(QColor bgColor READ bgColor NOTIFY bgColorChanged)
    Q_PROPERTY(QColor textColor READ textColor NOTIFY textColorChanged)
    Q_PROPERTY(QColor selectColor READ selectColor NOTIFY selectColorChanged)
    Q_PROPERTY(QColor selectTextColor READ selectTextColor NOTIFY selectTextColorChanged)

public:
    explicit ImageNotesWidget(QWidget *parent = nullptr);

    int margin() const { return m_margin; }
    void setMargin(int margin);
    QColor bgColor() const { return m_bgColor; }
    QColor textColor() const { return m_textColor; }
    QColor selectColor() const { return m_selectColor; }
    QColor selectTextColor() const { return m_selectTextColor; }

    void setVectorImage(const QString &path);
    QString vectorImage() const { return m_vectorImage; }
    void addValue(const QString &text, const QColor &color, const QColor &markColor, const QPointF &point);
    void clear();
    void select(int index);
    int selectedValue() const;
    void addItem(ImageNoteItem *item);
    void selectItem(int uid);
    int selectedItem() const;
    void setItemColor(int uid, bool pen, bool selected, const QColor &color);

    void paintTo(QPainter &painter, const QRect &rect);
    QPixmap getAsPicture(QSize size, double scale);
    bool saveAsPicture(const QString &fileName, QSize size);
    void reloadColors();

    const QList<ImageNoteValue> &values() const { return m_values; }
    const QList<ImageNoteItem *> &items() const { return m_items; }
    QRect layoutRect() const { return m_layoutRect; }
    // The picture frame of the last paint (top-left where drawn, size in device pixels).
    QRect pictureFrame() const { return m_frame; }
    // The text colour of an unselected label on its fill.
    QColor labelTextColor(const QColor &fill) const;

signals:
    void marginChanged();
    void bgColorChanged();
    void textColorChanged();
    void selectColorChanged();
    void selectTextColorChanged();
    void clickedOnNote(int index);
    void itemSelected(int uid);

protected:
    bool event(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    int m_margin = 6;
    QColor m_bgColor;
    QColor m_textColor;
    QColor m_selectColor;
    QColor m_selectTextColor;
    QString m_vectorImage;
    QPixmap m_picture;
    QRect m_layoutRect;
    QList<ImageNoteValue> m_values;
    QList<ImageNoteItem *> m_items;
    QRect m_frame;
};
