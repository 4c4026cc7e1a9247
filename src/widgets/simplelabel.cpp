/*
 * Stores a text, announces a change and schedules a repaint. paintEvent hands its drawing to
 * paintTo, which takes a painter and a rectangle, so the text can also be drawn elsewhere with
 * this widget's palette and enabled state.
 */
#include "simplelabel.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOption>

SimpleLabel::SimpleLabel(QWidget *parent)
    : QFrame(parent)
{
    setFrameShape(QFrame::NoFrame);
    setSizePolicy(QSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred, QSizePolicy::Label));
}

SimpleLabel::~SimpleLabel() = default;

void SimpleLabel::setText(const QString &text)
{
    // An equal text ends here, with no signal and no repaint.
    if (m_text == text)
        return;
    m_text = text;
    emit textChanged();
    update();
}

void SimpleLabel::paintTo(QPainter &painter, const QRect &rect) const
{
    QStyleOption option;
    option.initFrom(this);
    style()->drawItemText(&painter, rect, Qt::AlignCenter, option.palette, isEnabled(), m_text,
                          QPalette::Text);
}

void SimpleLabel::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    paintTo(painter, contentsRect());
}
