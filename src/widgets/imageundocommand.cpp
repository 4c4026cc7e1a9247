#include "imageundocommand.h"

#include "imageareawidget.h"

ImageUndoCommand::ImageUndoCommand(const QImage &before, ImageAreaWidget *widget)
    : m_before(before)
    , m_after(before)
    , m_widget(widget)
{
}

void ImageUndoCommand::undo()
{
    // The stroke was painted onto the widget's picture after the push, so "after" is taken now:
    // a redo then returns the stroke exactly as it was when it was undone.
    m_after = m_widget->getImage();
    m_widget->restoreImage(m_before);
}

void ImageUndoCommand::redo()
{
    m_widget->restoreImage(m_after);
}
