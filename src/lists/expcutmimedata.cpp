#include "expcutmimedata.h"

#include <QClipboard>
#include <QGuiApplication>

bool ExpCutMimeData::clipboardHolds(int id)
{
    // The cast gives null for data of any other class.
    const auto *own = qobject_cast<const ExpCutMimeData *>(QGuiApplication::clipboard()->mimeData());
    return own && own->ids().contains(id);
}
