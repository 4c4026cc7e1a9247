#pragma once

#include "baseitem.h"

#include <QColor>

// A coloured label of cards or scans. The server keeps the colour as an integer: 0xRRGGBB on the
// way in, the signed 32-bit 0xAARRGGBB value (always opaque) on the way out.
class LabelItem : public BaseItem
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)

public:
    explicit LabelItem(QObject *parent = nullptr);

    QString name() const { return m_name; }
    void setName(const QString &name);
    QColor color() const { return m_color; }
    void setColor(const QColor &color);

public slots:
    QJsonObject toJson() const override;
    void fromJson(const QJsonObject &object) override;

signals:
    void nameChanged();
    void colorChanged();

private:
    QString m_name;
    QColor m_color;
};
