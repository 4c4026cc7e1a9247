#pragma once

// The ellipse position setting of the capture: whether the analysis places the ellipse by itself,
// the ellipse to use otherwise and the erase radius around its centre. The ellipse editor edits
// `ellipse` in place. Kept below the widget libraries so that both the editor and the device
// settings dialogs can use it.

#include "ellipse.h"

#include <QObject>

class EllipsePosSettings : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isAuto READ isAuto WRITE setIsAuto NOTIFY isAutoChanged)
    Q_PROPERTY(Ellipse *ellipse READ ellipse NOTIFY ellipseChanged)
    Q_PROPERTY(unsigned eraseRadius READ eraseRadius WRITE setEraseRadius NOTIFY eraseRadiusChanged)

public:
    explicit EllipsePosSettings(QObject *parent = nullptr);

    static constexpr unsigned DefaultEraseRadius = 120;

    bool isAuto() const { return m_isAuto; }
    void setIsAuto(bool on);
    Ellipse *ellipse() const { return m_ellipse; }
    unsigned eraseRadius() const { return m_eraseRadius; }
    void setEraseRadius(unsigned radius);

signals:
    void isAutoChanged();
    void ellipseChanged();
    void eraseRadiusChanged();

private:
    bool m_isAuto = true;
    Ellipse *m_ellipse = nullptr;
    unsigned m_eraseRadius = DefaultEraseRadius;
};
