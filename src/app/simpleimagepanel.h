#pragma once

// A frameless panel that shows one picture scaled by an integer zoom; its size is fixed to the
// scaled picture, so a pop-up sized to its size hint shows the whole picture.

#include <QPixmap>
#include <QWidget>

class SimpleImagePanel : public QWidget
{
    Q_OBJECT

public:
    explicit SimpleImagePanel(QWidget *parent = nullptr);

    void setPicture(const QPixmap &picture);
    QPixmap picture() const { return m_picture; }
    void setZoom(int zoom);
    int zoom() const { return m_zoom; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap m_picture;
    int m_zoom = 1;
};
