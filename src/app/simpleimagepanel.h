#pragma once

// A framed panel that shows one picture at a whole-number magnification and fixes its own size to
// the magnified picture; every press on it emits clicked().

#include <QFrame>
#include <QPixmap>

class SimpleImagePanel : public QFrame
{
    Q_OBJECT

public:
    explicit SimpleImagePanel(QWidget *parent = nullptr);
    ~SimpleImagePanel() override;

    void setPicture(const QPixmap &picture);
    QPixmap picture() const { return m_picture; }
    void setZoom(int zoom);
    int zoom() const { return m_zoom; }

    QSize sizeHint() const override;
    void paintTo(QPainter &painter, const QRect &rect) const;

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap m_picture;
    int m_zoom = 1;
};
