#pragma once

// The time-axis navigation of a plot stack, shared by the recording windows and the interval
// statistics window: the scroll bar follows the stack's visible area and moves it; "To begin",
// "Previous", "Next" and "To end" move it, the zoom actions scale it horizontally and vertically,
// and each of these actions is enabled only where it can act. The form's objects are borrowed.
// The windows' form handlers call the operations below.

#include <QObject>

class MultiPlotWidget;
class QAction;
class QScrollBar;

class PlotNavigation : public QObject
{
    Q_OBJECT
public:
    struct Actions
    {
        QAction *toBegin = nullptr;
        QAction *previous = nullptr;
        QAction *next = nullptr;
        QAction *toEnd = nullptr;
        QAction *zoomIn = nullptr;
        QAction *zoomOut = nullptr;
        QAction *zoomInVertical = nullptr;
        QAction *zoomOutVertical = nullptr;
    };

    // Pixels one "Previous" or "Next" moves; the largest horizontal and vertical scales.
    static constexpr int ScrollStep = 20;
    static constexpr int MaxScaleX = 20;
    static constexpr int MaxScaleY = 10;

    PlotNavigation(MultiPlotWidget *plots, QScrollBar *scrollBar, const Actions &actions, QObject *parent);

    // The actions of a form that names them as the recording forms do.
    template<class Form> static Actions formActions(const Form &form)
    {
        Actions actions;
        actions.toBegin = form.actionTo_begin;
        actions.previous = form.actionPrevious;
        actions.next = form.actionNext;
        actions.toEnd = form.actionTo_end;
        actions.zoomIn = form.actionZoomIn;
        actions.zoomOut = form.actionZoomOut;
        actions.zoomInVertical = form.actionZoomInVertical;
        actions.zoomOutVertical = form.actionZoomOutVertical;
        return actions;
    }


    // Enables each action by the scroll position and the scales.
    void updateActions();

    // The scroll bar follows the stack's visible area.
    void followVisibleArea(int positionx, int positiony, int totalwidth, int pagewidth);
    // Each view position is kept by the stack within its width.
    void scrollTo(int position);
    void toBegin();
    void toEnd();
    void moveBy(int dx);
    // Each zoom ends with the actions enabled by the new scale.
    void zoomIn();
    void zoomOut();
    void zoomInVertical();
    void zoomOutVertical();

private:
    MultiPlotWidget *m_plots;
    QScrollBar *m_scrollBar;
    Actions m_actions;
};
