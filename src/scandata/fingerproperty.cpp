/*
 * Stores a figure's name and caption and signals each only on a real change, so setting the same
 * text again triggers no binding updates; the base colour is transparent for every value.
 */
#include "fingerproperty.h"

FingerProperty::FingerProperty(QObject *parent)
    : QObject(parent)
{
}

void FingerProperty::setPropertyName(const QString &name)
{
    if (m_propertyName == name)
        return;
    m_propertyName = name;
    emit propertyNameChanged();
}

void FingerProperty::setPropertyDescription(const QString &description)
{
    if (m_propertyDescription == description)
        return;
    m_propertyDescription = description;
    emit propertyDescriptionChanged();
}

QColor FingerProperty::color(double) const
{
    return QColor(Qt::transparent);
}
