#include "labelitem.h"

#include "jsoninteger.h"

LabelItem::LabelItem(QObject *parent)
    : BaseItem(parent)
{
}

void LabelItem::setName(const QString &name)
{
    if (m_name == name)
        return;
    m_name = name;
    emit nameChanged();
}

void LabelItem::setColor(const QColor &color)
{
    if (m_color == color)
        return;
    m_color = color;
    emit colorChanged();
}

QJsonObject LabelItem::toJson() const
{
    QJsonObject object = BaseItem::toJson();
    const quint32 argb = 0xFF000000u | (m_color.isValid() ? (m_color.rgb() & 0xFFFFFFu) : 0u);
    object.insert(QStringLiteral("color"), qint32(argb));
    return object;
}

void LabelItem::fromJson(const QJsonObject &object)
{
    QJsonObject rest = object;
    rest.remove(QStringLiteral("color"));
    BaseItem::fromJson(rest);
    const QJsonValue value = object.value(QStringLiteral("color"));
    // A colour that is no whole number, or one too large to be read exactly, is no colour: black,
    // as a missing one.
    qint64 number = 0;
    if (!jsonInteger(value, &number))
        number = 0;
    setColor(QColor::fromRgb(QRgb(0xFF000000u | (quint32(number) & 0xFFFFFFu))));
}
