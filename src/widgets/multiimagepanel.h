#pragma once

// A framed panel that holds an ordered list of pictures, each with an optional top and bottom
// text, and shows one of them scaled to fit with its aspect ratio kept. While the mouse button is
// held over it, a magnifier lens (when the owner enabled zooming) shows the picture three times
// enlarged around the pointer.

#include <QFrame>
#include <QMargins>
#include <QPixmap>
#include <QStringList>

class LensWidget;

class MultiImagePanel : public QFrame
{
    Q_OBJECT
    Q_PROPERTY(QColor bgColor READ bgColor WRITE setBgColor NOTIFY bgColorChanged)
    Q_PROPERTY(QColor textColor READ textColor WRITE setTextColor NOTIFY textColorChanged)
    Q_PROPERTY(Qt::TransformationMode transformMode READ transformMode WRITE setTransformMode NOTIFY
                   transformModeChanged)
    Q_PROPERTY(QMargins margins READ margins WRITE setMargins NOTIFY marginsChanged)

public:
    explicit MultiImagePanel(QWidget *parent = nullptr);
    ~MultiImagePanel() override;

    QColor bgColor() const { return m_bgColor; }
    void setBgColor(const QColor &color);
    QColor textColor() const { return m_textColor; }
    void setTextColor(const QColor &color);
    Qt::TransformationMode transformMode() const { return m_transformMode; }
    void setTransformMode(Qt::TransformationMode mode);
    QMargins margins() const { return m_margins; }
    void setMargins(const QMargins &margins);

    void addPicture(const QPixmap &picture, const QString &topText = QString(),
                    const QString &bottomText = QString());
    void replacePicture(int index, const QPixmap &picture, const QString &topText = QString(),
                        const QString &bottomText = QString());
    void reset();
    void changeImage(int index);
    int count() const { return m_pictures.size(); }
    int currentIndex() const { return m_current; }
    QPixmap getImage(int index) const;
    QString getTopText(int index) const;
    QString getBottomText(int index) const;
    void setBottomText(const QString &text, int index);
    void setNoImagesText(const QString &text);
    void setTextSize(int size);
    void setCanZoom(bool on);
    bool canZoom() const { return m_canZoom; }
    bool isZooming() const { return m_zooming; }
    // The enlarged picture of the last press (null while no lens is up).
    QPixmap lensPixmap() const { return m_lensPixmap; }
    // Where the shown picture was last drawn, in the painter's coordinates.
    QRect lastPictureRect() const { return m_lastPictureRect; }
    QPixmap scaledCopy(int index) const { return m_scaled.value(index); }

    void paintTo(QPainter &painter, QRect rect);
    // The panel at the size, scale times as many pixels; an empty pixmap when the scale is not a
    // positive finite number or the pixels cannot be had.
    QPixmap getAsPicture(QSize size, double scale);

signals:
    void bgColorChanged();
    void textColorChanged();
    void transformModeChanged();
    void marginsChanged();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_bgColor;
    QColor m_textColor;
    Qt::TransformationMode m_transformMode = Qt::FastTransformation;
    QMargins m_margins;
    QStringList m_topTexts;
    QStringList m_bottomTexts;
    QList<QPixmap> m_pictures;
    QList<QPixmap> m_scaled;
    int m_current = -1;
    QFont m_textFont;
    QString m_noImagesText;
    bool m_canZoom = false;
    bool m_zooming = false;
    int m_zoomFactor = 3;
    // A window of its own (no parent), shown while a button is held; deleted with the panel.
    LensWidget *m_lens;
    QPixmap m_lensPixmap;
    QRect m_lastPictureRect;
};
