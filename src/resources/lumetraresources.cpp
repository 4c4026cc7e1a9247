#include "lumetraresources.h"

#include <QtGlobal>

// Q_INIT_RESOURCE must be used outside any namespace, once per .qrc file of this library.
static void initResourceFiles()
{
    Q_INIT_RESOURCE(theme);
    Q_INIT_RESOURCE(icons);
    Q_INIT_RESOURCE(widgeticons);
    Q_INIT_RESOURCE(fingericons);
    Q_INIT_RESOURCE(flags);
    Q_INIT_RESOURCE(translations);
    Q_INIT_RESOURCE(qttranslations);
    Q_INIT_RESOURCE(pictures);
    Q_INIT_RESOURCE(pixels);
}

void lumetraInitResources()
{
    initResourceFiles();
}
