#pragma once

// The resize frame over a picture in the report editor: the platform's rubber band with marked
// corner handles and its window title (the size while dragging) drawn in the middle. Transparent
// for the mouse, like every rubber band, so the editor keeps receiving the pointer.

#include <QRubberBand>

class RubberBandWidget : public QRubberBand
{
    Q_OBJECT

public:
    explicit RubberBandWidget(QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;
};
