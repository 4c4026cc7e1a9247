#include "lumetraresources.h"

#include <QtGlobal>

void lumetraInitResources()
{
    // Each .qrc file of this folder gets a Q_INIT_RESOURCE line here.
}
