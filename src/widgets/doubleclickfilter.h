#pragma once

// For a widget whose press opens a window: holds back its left-button double click where the first
// press of the gesture opened the window already, so that the gesture opens that one window. The
// second press of a double click reaches a widget as a double-click event, which QWidget hands to
// mousePressEvent and FingerPanel answers with another clicked(); either opened the same window a
// second time. Where the first press opened nothing (it missed a chart's sector), the double click
// goes on as the press it is. The presses, releases and every other button pass. GUI thread only.

#include <QObject>
#include <QWidget>

class DoubleClickFilter : public QObject
{
    Q_OBJECT

public:
    // Watches the widget for as long as it lives (the filter is its child); `opens` is the
    // widget's signal that opens the window.
    template<typename Widget, typename Signal> static void install(Widget *widget, Signal opens)
    {
        if (!widget)
            return;
        auto *filter = new DoubleClickFilter(widget);
        widget->installEventFilter(filter);
        connect(widget, opens, filter, [filter] { filter->m_opened = true; });
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit DoubleClickFilter(QObject *parent);

    // Whether the widget's signal came since the last left press began.
    bool m_opened = false;
};
