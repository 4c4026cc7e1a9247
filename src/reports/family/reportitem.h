#pragma once

// One entry of a report's module catalogue: the translated title and icon the modules dialog
// shows, and the id the template's module block and the active list use.

#include <QIcon>
#include <QString>

struct ReportItem
{
    QString title;
    QString id;
    QIcon icon;
};
