/*
 * Keeps the placement mode, the manual ellipse and the erase radius, and moves them to and from a
 * settings group. The overloads that take only a section borrow the program's settings through
 * ProgramSettings::with and pass them on to the overloads that do the work.
 */
#include "ellipsepossettings.h"

#include "programsettings.h"

#include <QSettings>

// The ellipse starts with all values 0; the default circle comes in only through loadFromConfig.
// Being a child of this object, it is deleted with it.
EllipsePosSettings::EllipsePosSettings(QObject *parent)
    : QObject(parent)
    , m_ellipse(new Ellipse(this))
{
}

void EllipsePosSettings::setIsAuto(bool on)
{
    if (m_isAuto == on)
        return;
    m_isAuto = on;
    emit isAutoChanged();
}

void EllipsePosSettings::setEllipse(Ellipse *ellipse)
{
    if (!ellipse || ellipse == m_ellipse)
        return;
    // Compared up front because assign does not report whether anything changed, and
    // ellipseChanged may be sent only for a real difference.
    if (Ellipse::sameValue(m_ellipse->cx(), ellipse->cx())
        && Ellipse::sameValue(m_ellipse->cy(), ellipse->cy())
        && Ellipse::sameValue(m_ellipse->axisA(), ellipse->axisA())
        && Ellipse::sameValue(m_ellipse->axisB(), ellipse->axisB())
        && Ellipse::sameValue(m_ellipse->theta(), ellipse->theta()))
        return;
    m_ellipse->assign(ellipse);
    emit ellipseChanged();
}

void EllipsePosSettings::setEraseRadius(unsigned radius)
{
    if (m_eraseRadius == radius)
        return;
    m_eraseRadius = radius;
    emit eraseRadiusChanged();
}

void EllipsePosSettings::loadFromConfig(const QString &section)
{
    // section is captured by reference, so the lambda has to run before this call returns.
    ProgramSettings::with([this, &section](QSettings &settings) { loadFromConfig(settings, section); });
}

void EllipsePosSettings::saveToConfig(const QString &section) const
{
    ProgramSettings::with([this, &section](QSettings &settings) { saveToConfig(settings, section); });
}

void EllipsePosSettings::loadFromConfig(QSettings &settings, const QString &section)
{
    settings.beginGroup(section);
    m_isAuto = settings.value(QStringLiteral("isauto"), true).toBool();
    // The fallback serves only a missing key; a stored value that is not a number gives 0.
    const auto number = [&settings](const char *key, double fallback) {
        bool ok = false;
        const double value = settings.value(QLatin1String(key), fallback).toDouble(&ok);
        return ok ? value : 0.0;
    };
    m_ellipse->setCx(number("cx", DefaultCx));
    m_ellipse->setCy(number("cy", DefaultCy));
    m_ellipse->setAxisA(number("axisa", DefaultAxis));
    m_ellipse->setAxisB(number("axisb", DefaultAxis));
    m_ellipse->setTheta(number("theta", DefaultTheta));
    m_eraseRadius = settings.value(QStringLiteral("eraseradius"), DefaultEraseRadius).toUInt();
    // Closes the group again, so a caller's settings object returns to the group it was in.
    settings.endGroup();
}

// The keys must stay the same as those in loadFromConfig, or a saved value would come back as its
// default.
void EllipsePosSettings::saveToConfig(QSettings &settings, const QString &section) const
{
    settings.beginGroup(section);
    settings.setValue(QStringLiteral("isauto"), m_isAuto);
    settings.setValue(QStringLiteral("cx"), m_ellipse->cx());
    settings.setValue(QStringLiteral("cy"), m_ellipse->cy());
    settings.setValue(QStringLiteral("axisa"), m_ellipse->axisA());
    settings.setValue(QStringLiteral("axisb"), m_ellipse->axisB());
    settings.setValue(QStringLiteral("theta"), m_ellipse->theta());
    settings.setValue(QStringLiteral("eraseradius"), m_eraseRadius);
    settings.endGroup();
}
