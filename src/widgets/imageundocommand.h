#pragma once

// One brush stroke of an ImageAreaWidget: the picture before the stroke and after it.

#include <QImage>
#include <QUndoCommand>

class ImageAreaWidget;

class ImageUndoCommand : public QUndoCommand
{
public:
    ImageUndoCommand(const QImage &before, ImageAreaWidget *widget);

    void undo() override;
    void redo() override;

private:
    QImage m_before;
    QImage m_after;
    ImageAreaWidget *m_widget = nullptr;
};
