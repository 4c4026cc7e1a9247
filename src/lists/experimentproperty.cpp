/*
 * Holds a title and a path, and signals a change only when the new value differs.
 */
#include "experimentproperty.h"

ExperimentProperty::ExperimentProperty(QObject *parent)
    : QObject(parent)
{
}

void ExperimentProperty::setTitle(const QString &title)
{
    if (m_title == title)
        return;
    m_title = title;
    emit titleChanged();
}

void ExperimentProperty::setPath(const QString &path)
{
    if (m_path == path)
        return;
    m_path = path;
    emit pathChanged();
}
