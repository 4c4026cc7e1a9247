/*
 * Routes the selection's data through copiedMimeData(), freeing the base class's object afterwards
 * and passing a null result on.
 */
#include "scriptoutputedit.h"

#include "copiedtext.h"

#include <QMimeData>

#include <memory>

ScriptOutputEdit::ScriptOutputEdit(QWidget *parent)
    : QTextEdit(parent)
{
}

QMimeData *ScriptOutputEdit::createMimeDataFromSelection() const
{
    const std::unique_ptr<QMimeData> selected(QTextEdit::createMimeDataFromSelection());
    return selected ? copiedMimeData(*selected) : nullptr;
}
