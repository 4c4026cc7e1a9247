#pragma once

// For a widget whose press opens a window: holds back its left-button double click, so that the
// gesture opens the one window its first press opened. The second press of a double click reaches
// a widget as a double-click event, which QWidget hands to mousePressEvent and FingerPanel answers
// with another clicked(); either opened the same window a second time. The presses, releases and
// every other button pass. GUI thread only.

#include <QObject>

class QWidget;

class DoubleClickFilter : public QObject
{
    Q_OBJECT

public:
    // Watches the widget for as long as it lives: the filter is its child.
    static void install(QWidget *widget);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit DoubleClickFilter(QObject *parent);
};
