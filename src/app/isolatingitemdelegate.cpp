/*
 * Wraps only the text the base delegate has formatted for display; the model's value stays
 * unchanged.
 */
#include "isolatingitemdelegate.h"

#include "directionisolates.h"

IsolatingItemDelegate::IsolatingItemDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
{
}

QString IsolatingItemDelegate::displayText(const QVariant &value, const QLocale &locale) const
{
    return DirectionIsolates::firstStrong(QStyledItemDelegate::displayText(value, locale));
}
