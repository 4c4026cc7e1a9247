#pragma once

// How the analysis ellipse of a live finger image is placed and how large the analysis area is:
// fitted to every image (automatic) or one stored ellipse drawn by the operator (manual), and the
// radius of the cut-off circle outside which every pixel is removed before the contour is traced.
// The device controller owns the one process-wide instance and reads it for every image it
// analyses; the capture settings dialog and the ellipse editor change it in place. The image
// editor makes a private one with the construction values.
//
// Loading and saving work on the program's settings file (reached through ProgramSettings, which
// the device layer points at the file the program chose) or on a settings file given, so this
// class needs nothing but Qt Core.

#include "ellipse.h"

#include <QObject>
#include <QString>

class QSettings;

class EllipsePosSettings : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isAuto READ isAuto WRITE setIsAuto NOTIFY isAutoChanged)
    Q_PROPERTY(Ellipse *ellipse READ ellipse WRITE setEllipse NOTIFY ellipseChanged)
    Q_PROPERTY(uint eraseRadius READ eraseRadius WRITE setEraseRadius NOTIFY eraseRadiusChanged)

public:
    explicit EllipsePosSettings(QObject *parent = nullptr);

    static constexpr unsigned DefaultEraseRadius = 120;
    // The stored ellipse when the settings hold none: a circle of radius 60 in the middle of a
    // 370 x 285 device image, angle 3 pi / 2.
    static constexpr double DefaultCx = 185.0;
    static constexpr double DefaultCy = 142.5;
    static constexpr double DefaultAxis = 60.0;
    static constexpr double DefaultTheta = 4.71238898038469;

    bool isAuto() const { return m_isAuto; }
    void setIsAuto(bool on);
    // Owned by this object; its own signals report changes made to it directly (an editor's
    // drag, loading).
    Ellipse *ellipse() const { return m_ellipse; }
    // Takes the values of another ellipse when they differ, and signals ellipseChanged once; the
    // owned object stays the same.
    void setEllipse(Ellipse *ellipse);
    unsigned eraseRadius() const { return m_eraseRadius; }
    void setEraseRadius(unsigned radius);

    // Reads the group of the program's settings: the flag and the radius without change signals
    // (editors are set from the values afterwards), the ellipse through its own setters, which
    // signal real changes only. Missing keys give the defaults above.
    Q_INVOKABLE void loadFromConfig(const QString &section = QStringLiteral("ellipsesettings"));
    Q_INVOKABLE void saveToConfig(const QString &section = QStringLiteral("ellipsesettings")) const;
    // The same on a settings file of the caller's.
    void loadFromConfig(QSettings &settings, const QString &section = QStringLiteral("ellipsesettings"));
    void saveToConfig(QSettings &settings, const QString &section = QStringLiteral("ellipsesettings")) const;

signals:
    void isAutoChanged();
    void ellipseChanged();
    void eraseRadiusChanged();

private:
    bool m_isAuto = true;
    Ellipse *m_ellipse = nullptr;
    unsigned m_eraseRadius = DefaultEraseRadius;
};
