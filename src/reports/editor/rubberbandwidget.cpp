/*
 * Paints the rubber band, then a square handle in each corner, then the window title on top,
 * reusing one style option whose rectangle is moved between the draws.
 */
#include "rubberbandwidget.h"

#include "exttextedit.h"

#include <QPainter>
#include <QStyleOptionRubberBand>
#include <QStylePainter>

RubberBandWidget::RubberBandWidget(QWidget *parent)
    : QRubberBand(QRubberBand::Rectangle, parent)
{
    setWindowTitle(QString());
}

void RubberBandWidget::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    QStylePainter painter(this);
    QStyleOptionRubberBand option;
    initStyleOption(&option);
    painter.drawControl(QStyle::CE_RubberBand, option);

    // The side is one more than HandleSize because right() and bottom() are the last pixels inside
    // the frame: in a frame 100 wide, a HandleSize of 7 would make the right square cover pixels
    // 92 to 99.
    const int side = ExtTextEdit::HandleSize + 1;
    const QRect frame = rect();
    const QRect corners[] = { QRect(frame.left(), frame.top(), side, side),
                              QRect(frame.right() - ExtTextEdit::HandleSize, frame.top(), side, side),
                              QRect(frame.left(), frame.bottom() - ExtTextEdit::HandleSize, side, side),
                              QRect(frame.right() - ExtTextEdit::HandleSize,
                                    frame.bottom() - ExtTextEdit::HandleSize, side, side) };
    for (const QRect &corner : corners) {
        option.rect = corner;
        painter.drawControl(QStyle::CE_RubberBand, option);
        // Platforms whose rubber band is a mere outline still get a visible square.
        painter.fillRect(corner, QColor(0, 120, 215, 90));
    }
    painter.drawText(frame, Qt::AlignCenter, windowTitle());
}
