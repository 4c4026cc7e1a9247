#pragma once

// A text view that reports a click or a loss of focus as clicked(), so a description pop-up
// closes on either.

#include <QTextEdit>

class ClickEventTextEdit : public QTextEdit
{
    Q_OBJECT

public:
    explicit ClickEventTextEdit(QWidget *parent = nullptr)
        : QTextEdit(parent)
    {
    }

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent *) override { emit clicked(); }
    void focusOutEvent(QFocusEvent *) override { emit clicked(); }
};
